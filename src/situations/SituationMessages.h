// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a sleep or wake of one situation did not come through: the reasons its outcome
// carries, worded to follow the situation's file name (the set runs, the command line).

#include "messages/Text.h"

namespace situations {

// Another situation's file of the same name (%1) is in the target folder.
inline constexpr messages::Text InGarageAlready =
    ORVIK_MESSAGE("Message", "a file %1 is in the garage already and belongs to another situation");
inline constexpr messages::Text InPilotsAlready =
    ORVIK_MESSAGE("Message", "a file %1 is in the pilots folder already and belongs to another situation");
inline constexpr messages::Text NotMoved = ORVIK_MESSAGE("Message", "the file could not be moved");

inline constexpr const messages::Text* SituationTexts[] = {
    &InGarageAlready, &InPilotsAlready, &NotMoved,
};

} // namespace situations
