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

} // namespace commands
