// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the program was asked to do from its command line, read with
// QCommandLineParser. The window's own options (Qt's "-platform" and the like) are
// not ours: a line without one of our commands or options belongs to the window, and
// anything else on it is a mistake.

#include "session/Simulator.h"

#include <QStringList>

#include <optional>
#include <string>

namespace commands {

inline constexpr int Done = 0;        // everything asked was done
inline constexpr int Failed = 1;      // an operation failed; what came before is reported
inline constexpr int UsageError = 2;  // usage, an unknown or ambiguous NAME, no settings

struct Invocation {
    session::Simulator simulator = session::Simulator::Fs95; // --sim; FS95 as the window starts
    bool json = false;
    bool yes = false;      // delete's confirmation
    bool dryRun = false;   // set-apply's, install's and restore's
    bool asleep = false;   // install's: aircraft and situations go into the garage
    bool replace = false;  // install's: over files that differ or belong to another add-on
    std::optional<long long> limit; // history's --limit
    QString command;       // empty for --help, --version and --list-prefixes
    QStringList arguments; // after the command
    bool help = false;
    bool version = false;
    bool listPrefixes = false; // the Wine prefixes that hold a simulator
};

// What the window's line says about where the window is to be shown.
struct WindowLine {
    std::string platform; // "-platform NAME" of Qt; empty when not given
    bool display = false; // "-display" given
};

struct ParsedLine {
    std::optional<Invocation> invocation; // nothing: the line is the window's
    std::string error;                    // a usage error, when not empty
    WindowLine window;                    // the window's line, when neither of the above
};

ParsedLine ParseCommandLine(const QStringList& arguments);

// The summary --help prints.
std::string UsageText();

// That the window cannot open for want of a display (`why`), and what works instead;
// ends with a line break.
std::string NoDisplayText(const std::string& why);

} // namespace commands
