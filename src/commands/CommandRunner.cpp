// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CommandRunner.h"

#include "commands/CommandTable.h"
#include "platform/Errors.h"

#include <ostream>

namespace commands {

CommandRunner::CommandRunner(const Invocation& invocation, std::ostream& out, std::ostream& err)
    : invocation_(invocation), err_(err), output_(out, invocation.json)
{
}

int CommandRunner::Run()
{
    // The parse let only the names of the table through.
    const CommandSpec* command = FindCommand(invocation_.command);
    if (invocation_.yes && !command->takesYes)
        return Usage("--yes is for delete (and for putting default scenery to sleep)");
    if (invocation_.dryRun && !command->takesDryRun)
        return Usage("--dry-run is for set-apply");
    const int status = (this->*command->run)();
    if (status != UsageError)
        output_.Finish();
    return status;
}

int CommandRunner::Usage(const std::string& message)
{
    err_ << "orvik-manager: " << message << "\nTry 'orvik-manager --help'.\n";
    return UsageError;
}

int CommandRunner::Refuse(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
    return UsageError;
}

int CommandRunner::Fail(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
    return Failed;
}

void CommandRunner::Note(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
}

std::optional<int> CommandRunner::Prepare()
{
    std::string problem;
    if (!models_.ReadSettings(invocation_.simulator, problem))
        return Refuse(problem);
    try {
        models_.Fill();
    } catch (const platform::PlatformError& e) {
        return Fail(e.what());
    }
    return std::nullopt;
}

} // namespace commands
