// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the command line reports in words of its own.

#include "messages/Text.h"

namespace commands {

// %1: the settings file (as the host names it).
inline constexpr messages::Text NoSettingsYet = ORVIK_MESSAGE(
    "Message",
    "no settings yet in %1: start orvik-manager once without a command and confirm the Preference dialog");

inline constexpr const messages::Text* CommandTexts[] = {
    &NoSettingsYet,
};

} // namespace commands
