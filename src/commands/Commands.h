// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program run with a command: the same settings and Wine prefix as the window,
// no display and no window. See UsageText() in Invocation.h for the commands.

#include <optional>

namespace commands {

// Runs the command the line gives and returns the exit status; nothing when the line
// has no command of ours and a window can be shown, so the window opens. A line that
// is wrong, or the window's line where no display is, ends with a usage error. Makes (and ends) its own core
// application object: call it before the window's.
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace commands
