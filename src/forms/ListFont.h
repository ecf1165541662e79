// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The font of the texts that come from the simulator's files: a Japanese proportional
// Gothic, so titles in Shift-JIS show as their authors meant.

#include <QFont>

namespace forms {

// The font at the default size.
QFont JapaneseFont();
// The font of the page lists, 10 points.
QFont ListFont();

} // namespace forms
