// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a delete or a restore of an add-on's files did not come through, whatever the
// kind: the reasons the kinds' outcomes carry, worded to follow the add-on's file name.

#include "messages/Text.h"

namespace fileops {

// %1: the file no trash can take.
inline constexpr messages::Text NoTrashTakes = ORVIK_MESSAGE("Message", "no trash can take %1; its files were kept");
inline constexpr messages::Text NotAllTrashed =
    ORVIK_MESSAGE("Message", "some of its files could not be moved to the trash");
inline constexpr messages::Text NotAllDeleted = ORVIK_MESSAGE("Message", "some of its files could not be deleted");
// A restore from the trash found %1 in the way, or no longer in the trash.
inline constexpr messages::Text RestoreBlocked =
    ORVIK_MESSAGE("Message", "%1 stands in the way, or is no longer in the trash");

inline constexpr const messages::Text* FileopsTexts[] = {
    &NoTrashTakes, &NotAllTrashed, &NotAllDeleted, &RestoreBlocked,
};

} // namespace fileops
