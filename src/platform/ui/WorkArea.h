// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRect>

namespace platform::ui {

// The desktop's work area: the primary screen less the panels and task bars.
QRect DesktopWorkArea();

} // namespace platform::ui
