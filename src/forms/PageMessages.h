// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The texts every list page's message boxes share.

#include "messages/Text.h"
#include "messages/Verbatim.h"
#include "platform/ui/DialogMessages.h"

namespace forms {

inline constexpr const messages::Text& ProgramCaption = platform::ui::texts::ApplicationTitle;
inline constexpr const messages::Text& ErrorCaption = platform::ui::texts::Error;
inline constexpr messages::Text CantDelete = ORVIK_MESSAGE("Message", "Can't delete %1");
inline constexpr const messages::Text& AskCaption = platform::ui::texts::OkQuestion;
inline constexpr messages::Text AskDeleteFiles = ORVIK_MESSAGE("Message", "Do you want to delete selected files?");
// A text of the add-on's own (a title as a caption), shown as the file holds it.
inline constexpr const messages::Text& Verbatim = messages::Verbatim;
// %1: the file name; the caption is the title.
inline constexpr messages::Text FileNameOf = ORVIK_MESSAGE("Message", "File Name : %1");

// A batch stopped by Cancel: %1 of the %2 chosen were done.
inline constexpr messages::Text CancelledSleeps =
    ORVIK_MESSAGE("Message", "Cancelled: %1 of %2 were put to sleep; the others were left as they were.");
inline constexpr messages::Text CancelledWakes =
    ORVIK_MESSAGE("Message", "Cancelled: %1 of %2 were woken; the others were left as they were.");
inline constexpr messages::Text CancelledDeletes =
    ORVIK_MESSAGE("Message", "Cancelled: %1 of %2 were deleted; the others were left as they were.");

// The Aircraft page's Change PNL.
inline constexpr messages::Text CantChangeFs5Panel = ORVIK_MESSAGE("Message", "I can't change FS5 panel");
inline constexpr messages::Text NoPanelRecord =
    ORVIK_MESSAGE("Message", "I can't change this aircraft's panel: its file has no panel record.");
inline constexpr messages::Text PanelFileChanged =
    ORVIK_MESSAGE("Message", "The file %1 has changed on disk since the aircraft list was read, so its panel was not "
                             "changed. The aircraft list is read again now.");

// A drop of files, until installing takes it.
inline constexpr messages::Text InstallNotYet = ORVIK_MESSAGE("Message", "Installing add-ons is not available yet.");

inline constexpr const messages::Text* PageTexts[] = {
    &CantDelete,      &AskDeleteFiles,           &FileNameOf,    &CancelledSleeps,
    &CancelledWakes,  &CancelledDeletes, &CantChangeFs5Panel, &NoPanelRecord, &PanelFileChanged, &InstallNotYet,
};

} // namespace forms
