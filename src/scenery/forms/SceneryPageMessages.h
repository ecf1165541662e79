// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Scenery page's own message texts.

#include "messages/Text.h"
#include "platform/ui/DialogMessages.h"

namespace scenery::texts {

// %1: the area's title.
inline constexpr messages::Text SleepDefault = ORVIK_MESSAGE("Message", "%1 is default scenery!! Sleep ?");
inline constexpr messages::Text DeleteDefault = ORVIK_MESSAGE("Message", "%1 is default scenery!! Delete ?");
inline constexpr const messages::Text& CautionCaption = platform::ui::texts::Caution;
inline constexpr messages::Text AskDeleteScenery = ORVIK_MESSAGE("Message", "Do you want to delete selected scenery?");
// %1: the library's file name.
inline constexpr messages::Text AskSave = ORVIK_MESSAGE("Message", "Save changes to %1 ?");

inline constexpr const messages::Text* SceneryPageTexts[] = {
    &SleepDefault, &DeleteDefault, &AskDeleteScenery, &AskSave,
};

} // namespace scenery::texts
