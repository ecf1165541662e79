// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What stopped a set's run, beside the reasons the kinds' outcomes carry.

#include "messages/Text.h"

namespace sets {

// The library could not be saved; %1 is the error as the platform worded it.
inline constexpr messages::Text LibraryNotSaved = ORVIK_MESSAGE("Message", "%1");

} // namespace sets
