// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The commands of the command line, from name to handler: the one place that knows
// which names are commands and what runs for each.

#include <QString>

namespace commands {

class CommandRunner;

struct CommandSpec {
    const char* name;
    int (CommandRunner::*run)(); // returns the exit status
    bool takesYes;               // --yes answers a question it asks
    bool takesDryRun;
    // Changes the simulator's files, or records their state: runs under the writer
    // lock, except as a dry run.
    bool writes;
};

// The command of that name; null for a name that is no command.
const CommandSpec* FindCommand(const QString& name);

} // namespace commands
