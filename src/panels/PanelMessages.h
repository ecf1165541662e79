// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of the panel set: why it cannot be saved, and the questions and
// refusals of the Change Panel and panel edit dialogs.

#include "messages/Text.h"

namespace panels::texts {

// TFSPanel's constructor stores this text's English as the Info of any entry whose character is
// not a built-in panel, and the Change Panel list shows it translated in the Info column.
inline constexpr messages::Text UserDefined = ORVIK_MESSAGE("Message", "User Defined");
// Save throws platform::FileCreateError with this as its reason when Load found the file but could
// not read it.
inline constexpr messages::Text UnreadableWhenLoaded =
    ORVIK_MESSAGE("Message", "the file could not be read when the panel set was loaded, and saving would replace "
                             "its panels with only the entries added since");

// The captions of the Change Panel dialog, spelt as it always has.
inline constexpr messages::Text ChangePanelCaption = ORVIK_MESSAGE("Message", "Orvik Manger");
inline constexpr messages::Text EditPanelCaption = ORVIK_MESSAGE("Message", "Orvik Mangaer");

inline constexpr messages::Text SelectAPanel = ORVIK_MESSAGE("Message", "You must select any panel.");
inline constexpr messages::Text SaveToSimulator = ORVIK_MESSAGE("Message", "Save changes to simulator?");
inline constexpr messages::Text DeletePanel = ORVIK_MESSAGE("Message", "Delete this panel?");
inline constexpr messages::Text DeleteDefaultPanel = ORVIK_MESSAGE("Message", "This Panel is default! Delete?");
// %1 and %2 are places the caller fills in; a translator may swap their order.
inline constexpr messages::Text ChangeDefaultCharacter = ORVIK_MESSAGE("Message", "Character %1 stand for %2. Change?");
inline constexpr messages::Text NotInCodePage = ORVIK_MESSAGE(
    "Message", "A character typed here has no place in code page 932, which the panel set file uses.");
// Serialize writes no line for an entry whose character is the zero byte.
inline constexpr messages::Text TypeACharacter = ORVIK_MESSAGE(
    "Message", "Type a panel character: an entry without one is left out of the panel set file.");
// Trim drops every byte up to 32 from the line's start, so a blank character would vanish and the
// name's first byte would be read as the character.
inline constexpr messages::Text CharacterIsBlank = ORVIK_MESSAGE(
    "Message", "The panel character cannot be a blank: the panel set file would not read it back.");
// Parse keeps any line whose first non-blank byte is ";" as a comment.
inline constexpr messages::Text CharacterIsSemicolon = ORVIK_MESSAGE(
    "Message", "The panel character cannot be \";\": the panel set file would read the line as a comment.");
// Serialize writes "X", "", "big jet" as X, tab, tab, "big jet"; ParsePanelLine skips both tabs
// and reads the name "big" and the description "jet".
inline constexpr messages::Text NameWithBlanks = ORVIK_MESSAGE(
    "Message",
    "The panel name cannot be empty or hold blanks: the panel set file would read the entry's fields shifted.");

// Holds a pointer to each of the fourteen texts above, as MessagesTexts in Verbatim.h does for its
// one.
inline constexpr const messages::Text* PanelTexts[] = {
    &UserDefined, &UnreadableWhenLoaded, &ChangePanelCaption, &EditPanelCaption, &SelectAPanel, &SaveToSimulator,
    &DeletePanel, &DeleteDefaultPanel, &ChangeDefaultCharacter, &NotInCodePage, &TypeACharacter, &CharacterIsBlank,
    &CharacterIsSemicolon, &NameWithBlanks,
};

} // namespace panels::texts
