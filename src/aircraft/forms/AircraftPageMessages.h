// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Aircraft page's own message texts.

#include "messages/Text.h"
#include "platform/ui/DialogMessages.h"

namespace aircraft::texts {

// Both cancel texts take no arguments.
inline constexpr messages::Text PackingCanceled = ORVIK_MESSAGE("Message", "Packing was canceled");
inline constexpr messages::Text UnpackingCanceled = ORVIK_MESSAGE("Message", "Unpacking was canceled");
// %1 names what could not be packed or unpacked; the Because forms below add the reason as %2.
inline constexpr messages::Text CantPack = ORVIK_MESSAGE("Message", "Can't Pack %1");
inline constexpr messages::Text CantUnpack = ORVIK_MESSAGE("Message", "Can't Unpack %1");
// %2: why, as the aircraft's outcome says it.
inline constexpr messages::Text CantPackBecause = ORVIK_MESSAGE("Message", "Can't Pack %1: %2.");
inline constexpr messages::Text CantUnpackBecause = ORVIK_MESSAGE("Message", "Can't Unpack %1: %2.");
// A complete text with no placeholders.
inline constexpr messages::Text UnknownError = ORVIK_MESSAGE("Message", "Unknown Error");

// Every text of this header, seven in all, in declaration order; a text added above is left out of
// this table until it is added here too.
inline constexpr const messages::Text* AircraftPageTexts[] = {
    &PackingCanceled, &UnpackingCanceled, &CantPack, &CantUnpack, &CantPackBecause, &CantUnpackBecause, &UnknownError,
};

} // namespace aircraft::texts
