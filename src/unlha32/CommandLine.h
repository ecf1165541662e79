// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command line of Unlha (documented in Unlha.h): a command letter, options, the
// archive, then the arguments.

#include <string>
#include <string_view>
#include <vector>

namespace unlha {

struct CommandLine {
    char command = 0;                   // 'a', 'e', 'l' or 't'
    std::vector<std::string> options;   // as given, "-m"
    std::string archive;                // the archive's file name, ".lzh" added when missing
    std::vector<std::string> arguments; // in order, quotes removed
};

// Splits and checks a command line. Throws UnlhaError (UnlhaBadCommandLine) naming
// what is wrong: no command, an unknown command or option, an unclosed quote, no
// archive name.
CommandLine ParseCommandLine(std::string_view text);

// Splits text into tokens at spaces and tabs outside double quotes; quotes are removed,
// so "a b" is one token and "" an empty one. Returns false on an unclosed quote.
bool SplitTokens(std::string_view text, std::vector<std::string>& tokens);

} // namespace unlha
