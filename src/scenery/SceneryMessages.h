// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why the scenery areas' changes did not come through.

#include "messages/Verbatim.h"

namespace scenery {

// The library could not be saved: the error as the platform worded it (it names the
// file), shown as it is when it is no message of its own.
inline constexpr const messages::Text& LibraryNotSaved = messages::Verbatim;

} // namespace scenery
