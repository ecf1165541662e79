// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why the scenery areas' changes did not come through.

#include "messages/Text.h"

namespace scenery {

// The library could not be saved; %1 is the error as the platform worded it (it names
// the file).
inline constexpr messages::Text LibraryNotSaved = ORVIK_MESSAGE("Message", "%1");

} // namespace scenery
