// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CommandTable.h"

#include "commands/CommandRunner.h"

#include <algorithm>
#include <iterator>

namespace commands {
namespace {

// Columns in order: name, handler, takesYes, takesDryRun, writes. takesDryRun holds only for
// set-apply, install and restore, and sleep and delete are the only rows taking --yes, matching
// Run's usage messages.
constexpr CommandSpec Commands[] = {
    {"list", &CommandRunner::List, false, false, false},
    {"sleep", &CommandRunner::Sleep, true, false, true}, // --yes for default scenery
    {"wake", &CommandRunner::Wake, false, false, true},
    {"delete", &CommandRunner::Delete, true, false, true},
    {"sets", &CommandRunner::ListSets, false, false, false},
    {"set-save", &CommandRunner::SaveSet, false, false, true},
    {"set-apply", &CommandRunner::ApplySet, false, true, true},
    {"set-show", &CommandRunner::ShowSet, false, false, false},
    {"set-delete", &CommandRunner::DeleteSet, false, false, false},
    {"check-garage", &CommandRunner::CheckGarage, false, false, false},
    {"install", &CommandRunner::Install, false, true, true},
    {"history", &CommandRunner::History, false, false, false},
    {"versions", &CommandRunner::ListVersions, false, false, false},
    {"restore", &CommandRunner::Restore, false, true, true},
    {"undo", &CommandRunner::Undo, false, false, true},
};

} // namespace

const CommandSpec* FindCommand(const QString& name)
{
    // A linear search over the fifteen rows, comparing names exactly, case included. The pointer
    // returned points into the static table, so it stays valid for the whole run.
    const auto it = std::find_if(std::begin(Commands), std::end(Commands),
                                 [&](const CommandSpec& command) { return name == QLatin1String(command.name); });
    return it == std::end(Commands) ? nullptr : &*it;
}

} // namespace commands
