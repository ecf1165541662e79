// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of the command line's history commands and of its recording.

#include "messages/Text.h"

namespace commands {

// %1: what the command said when it failed, in English.
inline constexpr messages::Text CommandReported = ORVIK_MESSAGE("Message", "The command reported: %1");

// %1: the version's number, %2: why the library refuses it.
inline constexpr messages::Text NotALibrary = ORVIK_MESSAGE(
    "Message", "Version %1 cannot be restored: it is no scenery library this program can read (%2).");

inline constexpr messages::Text NothingToUndo =
    ORVIK_MESSAGE("Message", "No recorded change of this simulator is left to undo.");
// %1: the file.
inline constexpr messages::Text FileInTheWay = ORVIK_MESSAGE(
    "Message", "The last change cannot be undone: %1 is no longer as the change left it.");
// %1: the add-on's file.
inline constexpr messages::Text AddonGone = ORVIK_MESSAGE(
    "Message", "The last change cannot be undone: %1 is no longer where the change left it.");
// %1: the change, as its command line was typed or as the window named it.
inline constexpr messages::Text NoWayBack = ORVIK_MESSAGE(
    "Message", "The last change (%1) cannot be undone: the history holds no way back for it.");

inline constexpr const messages::Text* HistoryTexts[] = {
    &CommandReported, &NotALibrary, &NothingToUndo, &FileInTheWay, &AddonGone, &NoWayBack,
};

} // namespace commands
