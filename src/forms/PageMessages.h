// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The texts every list page's message boxes share.

#include "messages/Text.h"

namespace forms {

inline constexpr messages::Text ProgramCaption = ORVIK_MESSAGE("Message", "Orvik Manager");
inline constexpr messages::Text ErrorCaption = ORVIK_MESSAGE("Message", "Error");
inline constexpr messages::Text CantDelete = ORVIK_MESSAGE("Message", "Can't delete %1");

} // namespace forms
