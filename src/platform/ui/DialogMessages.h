// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The captions of the message boxes, and the questions the dialog service asks itself.

#include "messages/Text.h"

namespace platform::ui::texts {

// Spells the same name as the plain ApplicationTitle in Dialogs.h, which ShowErrorBox uses for
// errors that carry no message; keeping both equal gives every box one caption.
inline constexpr messages::Text ApplicationTitle = ORVIK_MESSAGE("Message", "Orvik Manager");
inline constexpr messages::Text Caution = ORVIK_MESSAGE("Message", "Caution");
inline constexpr messages::Text Error = ORVIK_MESSAGE("Message", "Error");
inline constexpr messages::Text OkQuestion = ORVIK_MESSAGE("Message", "OK?");
inline constexpr messages::Text Sorry = ORVIK_MESSAGE("Message", "Sorry");
inline constexpr messages::Text Warning = ORVIK_MESSAGE("Message", "Warning");

// The %1 is filled with the file name through messages::Message in ConfirmDeleteForGood.
inline constexpr messages::Text TrashCannotTake =
    ORVIK_MESSAGE("Message", "The Trash cannot take %1. Delete it for good?");
// The %1 is filled with the file name in AskSaveOverChangedFile, whose box offers Yes, No and
// Reload.
inline constexpr messages::Text ChangedSinceLoaded =
    ORVIK_MESSAGE("Message", "%1 was changed by another program after it was loaded. Save over it?");

// Lists all eight texts above by address, so they can be walked in one loop; a text added above
// must be added here as well to be included.
inline constexpr const messages::Text* DialogTexts[] = {
    &ApplicationTitle, &Caution, &Error, &OkQuestion, &Sorry, &Warning, &TrashCannotTake, &ChangedSinceLoaded,
};

} // namespace platform::ui::texts
