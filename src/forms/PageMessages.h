// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The texts every list page's message boxes share.

#include "messages/Text.h"

namespace forms {

inline constexpr messages::Text ProgramCaption = ORVIK_MESSAGE("Message", "Orvik Manager");
inline constexpr messages::Text ErrorCaption = ORVIK_MESSAGE("Message", "Error");
inline constexpr messages::Text CantDelete = ORVIK_MESSAGE("Message", "Can't delete %1");
inline constexpr messages::Text AskCaption = ORVIK_MESSAGE("Message", "OK?");
inline constexpr messages::Text AskDeleteFiles = ORVIK_MESSAGE("Message", "Do you want to delete selected files?");
// A text of the add-on's own (a title as a caption), shown as the file holds it.
inline constexpr messages::Text Verbatim = ORVIK_MESSAGE("Message", "%1");
// %1: the file name; the caption is the title.
inline constexpr messages::Text FileNameOf = ORVIK_MESSAGE("Message", "File Name : %1");

// A batch stopped by Cancel: %1 of the %2 chosen were done.
inline constexpr messages::Text CancelledSleeps =
    ORVIK_MESSAGE("Message", "Cancelled: %1 of %2 were put to sleep; the others were left as they were.");
inline constexpr messages::Text CancelledWakes =
    ORVIK_MESSAGE("Message", "Cancelled: %1 of %2 were woken; the others were left as they were.");
inline constexpr messages::Text CancelledDeletes =
    ORVIK_MESSAGE("Message", "Cancelled: %1 of %2 were deleted; the others were left as they were.");

} // namespace forms
