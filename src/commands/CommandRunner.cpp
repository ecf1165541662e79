// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CommandRunner.h"

#include "commands/CommandTable.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "session/TimedWriterWait.h"

#include <ostream>

namespace commands {
namespace {

// "process 1234: orvik-manager set-apply Japan", or less when the holder has not said.
std::string Describe(const platform::LockHolder& holder)
{
    // A pid of 0 is taken as a holder that gave nothing, and the operation is then not looked at.
    if (holder.pid == 0)
        return "process unknown";
    std::string text = "process " + std::to_string(holder.pid);
    // The operation is added only when the holder gave one; otherwise the text is just "process
    // 1234".
    if (!holder.operation.empty())
        text += ": " + holder.operation;
    return text;
}

// Says on standard error that the command waits, so that a command that seems to
// hang tells why.
class StandardErrorWait final : public session::TimedWriterWait {
public:
    StandardErrorWait(std::ostream& err, const std::string& folder) : err_(err), folder_(folder) {}
    // Called by the wait while another run holds the lock. The flush makes the line appear while
    // the run is still waiting.
    void Waiting(const platform::LockHolder& holder) override
    {
        err_ << "orvik-manager: waiting for another run that is changing " << folder_ << " (" << Describe(holder)
             << ")\n"
             << std::flush;
    }

private:
    std::ostream& err_;
    const std::string& folder_;
};

} // namespace

CommandRunner::CommandRunner(const Invocation& invocation, std::ostream& out, std::ostream& err)
    : invocation_(invocation), err_(err), output_(out, invocation.json)
{
}

int CommandRunner::Run()
{
    // The parse let only the names of the table through.
    const CommandSpec* command = FindCommand(invocation_.command);
    // The option checks go by the command table, and each flag is refused for a command that does
    // not take it. They run before any settings are read or anything is done.
    if (invocation_.yes && !command->takesYes)
        return Usage("--yes is for delete (and for putting default scenery to sleep)");
    if (invocation_.dryRun && !command->takesDryRun)
        return Usage("--dry-run is for set-apply, install and restore");
    // Only install takes these, so the check compares the handler itself rather than a table
    // column.
    if ((invocation_.asleep || invocation_.replace) && command->run != &CommandRunner::Install)
        return Usage("--asleep and --replace are for install");
    if (invocation_.limit && invocation_.command != QLatin1String("history"))
        return Usage("--limit is for history");
    // Calls the handler through its member pointer. Whatever status it returns, any journal entry
    // it began is completed next.
    const int status = (this->*command->run)();
    FinishRecording(status);
    // A usage error ends without the command's output being finished.
    if (status != UsageError)
        output_.Finish();
    return status;
}

// Usage, Refuse and Fail each return a status, but only Fail keeps its message, in failure_, for
// the journal's reason.
int CommandRunner::Usage(const std::string& message)
{
    err_ << "orvik-manager: " << message << "\nTry 'orvik-manager --help'.\n";
    return UsageError;
}

// Same status as Usage, but without the pointer to --help.
int CommandRunner::Refuse(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
    return UsageError;
}

int CommandRunner::Fail(const std::string& message)
{
    failure_ = message;
    err_ << "orvik-manager: " << message << '\n';
    return Failed;
}

// Only says the message: the status and failure_ stay as they are.
void CommandRunner::Note(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
}

bool CommandRunner::Writes() const
{
    // A saved set records the state of every add-on: read halfway through another
    // run's change, it would hold a state nobody asked for.
    return FindCommand(invocation_.command)->writes && !invocation_.dryRun;
}

std::optional<int> CommandRunner::Prepare()
{
    // Settings that cannot be read are a refusal, with exit status 2, before any lock is sought.
    if (const messages::Outcome settings = models_.ReadSettings(invocation_.simulator); !settings.IsDone())
        return Refuse(messages::English(settings.Reason()));
    try {
        if (Writes()) {
            // The folder is converted from code page 932 only for the messages; the lock is taken
            // on the folder as the settings give it.
            const std::string folder = platform::Cp932ToUtf8(models_.Settings().SimFolder());
            StandardErrorWait wait(err_, folder);
            // The lock lives in writer_, a member, so it stays held after Prepare returns. The
            // wait prints a line whenever it reports waiting.
            writer_.emplace(models_.Settings().SimFolder(), CommandText(), wait);
            // If the lock is still not held after waiting, the command ends as a failure with
            // nothing changed.
            if (!writer_->Held())
                return Fail(folder + " is being changed by another run (" + Describe(writer_->Other()) +
                            "); nothing was changed");
        }
        // Filled only after the lock is taken, so the models are read while no other run changes
        // them.
        models_.Fill();
    } catch (const platform::PlatformError& e) {
        // A platform error from the lock or from filling the models ends the command as a failure.
        return Fail(e.what());
    }
    return std::nullopt;
}

} // namespace commands
