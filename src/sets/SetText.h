// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The text of a set file, made and read in memory. One add-on a line, fields split by
// a tab:
//
//   # comment
//   aircraft<TAB>CESSNA.AIR
//   situation<TAB>TOKYO.STN
//   scenery<TAB>AREA TEXT<TAB>TITLE
//
// The file is UTF-8 so that a person can read and edit it; the code page 932 bytes of
// a name are written as the characters they stand for. "%XX" (two hex digits) stands
// for one raw byte: it writes a '%', a control character, and every non-ASCII byte of
// a text that is no valid code page 932 (a damaged title must still name its area).

#include "messages/Message.h"
#include "sets/AddonSet.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sets {

// Files larger than this are refused as damaged rather than read.
inline constexpr std::size_t MaxSetFileBytes = 4 * 1024 * 1024;

std::string FormatSet(const AddonSet& set);

struct ParseResult {
    bool ok = false;
    AddonSet set;        // what was read; complete only when ok
    int line = 0;        // the first line that could not be read (from 1), when not ok
    messages::Message reason; // why, when not ok
};

// Reads a set text. Blank lines and lines starting with '#' are skipped. Any other
// line that is not one of the three forms above, holds a bad "%XX", or a character
// code page 932 cannot hold makes the whole text damaged: a set read in part would
// put the rest of the user's add-ons to sleep.
ParseResult ParseSet(std::string_view text);

} // namespace sets
