// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which Wine prefix the program works in, and the user's remembered choice.
//
// In this order:
//  1. $WINEPREFIX, when set, always wins;
//  2. the prefix the user chose, remembered in a file of its own beside the settings,
//     ${XDG_CONFIG_HOME:-$HOME/.config}/MIRELTA/wine-prefix (one line, the host path),
//     so the settings' folder values keep their meaning; a remembered folder that no
//     longer exists is passed over;
//  3. ~/.wine, when it holds FS95 or FS 5.1;
//  4. the prefixes that FindSimulatorPrefixes finds: a single one is taken, several
//     are for the user to choose from;
//  5. with none found, ~/.wine, as Wine itself would.

#include "WinePrefixFinder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PrefixOrigin {
    Environment, // $WINEPREFIX
    Remembered,  // the user's remembered choice
    WineDefault, // ~/.wine holds a simulator
    FoundOne,    // the one prefix found; to be taken and remembered
    FoundSeveral, // several found; the user chooses, ~/.wine until then
    NoneFound,   // nothing anywhere; ~/.wine
};

struct PrefixDecision {
    PrefixOrigin origin = PrefixOrigin::NoneFound;
    std::filesystem::path prefix;   // the prefix to work in
    std::vector<FoundPrefix> found; // the prefixes found (FoundOne, FoundSeveral)
};

// Decides from explicit inputs: the value of $WINEPREFIX (null when unset), the home
// folder and the remembered choice. Never throws.
PrefixDecision DecideWinePrefix(const char* environmentPrefix, const std::filesystem::path& home,
                                const std::optional<std::filesystem::path>& remembered);

// Decides for this process: $WINEPREFIX, $HOME and the remembered file.
PrefixDecision DecideWinePrefix();

// The file that remembers the chosen prefix.
std::filesystem::path RememberedPrefixFile();

// The remembered prefix; nothing when the file is missing, unreadable, empty or
// holds no absolute path.
std::optional<std::filesystem::path> ReadRememberedPrefix();

// The remembered prefix in the file's text: one line, the host path. Nothing when the
// text is empty, holds a zero byte or no absolute path.
std::optional<std::filesystem::path> ParseRememberedPrefix(std::string_view text);

// The file's text for a prefix.
std::string RememberedPrefixText(const std::filesystem::path& prefix);

// Remembers the prefix, replacing the file atomically (its folder made when missing).
// Throws FileCreateError naming the file when it cannot be written.
void RememberPrefix(const std::filesystem::path& prefix);

// Makes the prefix the one every Windows-style path resolves through, for the program
// and for the archiver library it loads: both read $WINEPREFIX.
void UseWinePrefix(const std::filesystem::path& prefix);

// True when $WINEPREFIX is set and holds another value than UseWinePrefix gave it:
// the user's environment chose the prefix, and it wins over any choice.
bool WinePrefixFromEnvironment();

// The user's home folder: $HOME, or "/" when it is unset.
std::filesystem::path HomeFolder();

// The default prefix of a home folder: home/.wine.
std::filesystem::path DefaultWinePrefix(const std::filesystem::path& home);

// "FS95", "FS 5.1" or "FS95, FS 5.1": what a prefix holds, for the user to read.
std::string DescribeSimulators(SimulatorsFound simulators);

} // namespace platform
