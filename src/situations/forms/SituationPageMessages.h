// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Situations page's own message texts.

#include "messages/Text.h"
#include "platform/ui/DialogMessages.h"

namespace situations::texts {

inline constexpr messages::Text AlreadyThere = ORVIK_MESSAGE("Message", "%1 is already in the target folder.");
inline constexpr messages::Text CantMove = ORVIK_MESSAGE("Message", "Can't move %1");

inline constexpr const messages::Text* SituationPageTexts[] = {
    &AlreadyThere, &CantMove,
};

} // namespace situations::texts
