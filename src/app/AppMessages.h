// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of the program's window: the refusals of the Edit menu, the start,
// the preferences and the Wine prefix.

#include "messages/Text.h"

namespace app::texts {

// %1 the step (history/StepMessages.h), %2 why it cannot be done.
inline constexpr messages::Text CannotUndo = ORVIK_MESSAGE("Message", "Cannot Undo %1: %2");
// Takes the same two arguments as CannotUndo.
inline constexpr messages::Text CannotRedo = ORVIK_MESSAGE("Message", "Cannot Redo %1: %2");

// Shown once at start when the archiver library does not load, under the Warning title.
inline constexpr messages::Text NoArchiver = ORVIK_MESSAGE("Message", "There is no Unlha32.dll!");
// Shown by Check Garage instead when the archiver is not callable.
inline constexpr messages::Text CheckGarageNeedsArchiver =
    ORVIK_MESSAGE("Message", "Check Garage needs the archiver library unlha32.dll.");
// %1 names what was changed.
inline constexpr messages::Text LibraryChangedOutside =
    ORVIK_MESSAGE("Message", "%1 was changed by another program. Your unsaved changes are kept; saving will ask "
                             "before writing over it.");
inline constexpr messages::Text InvalidFolderName = ORVIK_MESSAGE("Message", "Invalid Folder Name");
inline constexpr messages::Text CannotMakeFolder = ORVIK_MESSAGE("Message", "Can't Make the Folder");

// The Wine prefix; %1 is its folder.
inline constexpr messages::Text WinePrefix = ORVIK_MESSAGE("Message", "Wine Prefix");
inline constexpr messages::Text NoWinePrefix =
    ORVIK_MESSAGE("Message", "This folder is no Wine prefix: it holds no drive_c folder.");
// The three found texts each take the prefix folder as %1, on a line of its own between the other
// sentences.
inline constexpr messages::Text FoundFs95 =
    ORVIK_MESSAGE("Message", "FS95 was found in the Wine prefix\n%1\nOrvik Manager works there from now on; "
                             "Options > Wine Prefix... changes it.");
inline constexpr messages::Text FoundFs5 =
    ORVIK_MESSAGE("Message", "FS 5.1 was found in the Wine prefix\n%1\nOrvik Manager works there from now on; "
                             "Options > Wine Prefix... changes it.");
inline constexpr messages::Text FoundBoth =
    ORVIK_MESSAGE("Message", "FS95 and FS 5.1 were found in the Wine prefix\n%1\nOrvik Manager works there from "
                             "now on; Options > Wine Prefix... changes it.");

// All twelve texts of this header in declaration order; a text declared above but not added here
// is left out of the table.
inline constexpr const messages::Text* AppTexts[] = {
    &CannotUndo, &CannotRedo, &NoArchiver, &CheckGarageNeedsArchiver, &LibraryChangedOutside, &InvalidFolderName,
    &CannotMakeFolder, &WinePrefix, &NoWinePrefix, &FoundFs95, &FoundFs5, &FoundBoth,
};

} // namespace app::texts
