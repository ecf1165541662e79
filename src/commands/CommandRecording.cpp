// SPDX-License-Identifier: GPL-2.0-or-later
// The command line's side of the journal: every command that changes the simulator
// records its change, begun before it is made and completed when the command ends.
#include "commands/CommandRunner.h"

#include "commands/HistoryMessages.h"
#include "platform/WinPath.h"

#include <system_error>

namespace commands {

// The program name, the command and each argument, joined by single spaces without quoting: an
// argument holding a space reads as two words. The journal keeps this text, and Prepare hands it
// to the writer lock.
std::string CommandRunner::CommandText() const
{
    std::string text = "orvik-manager " + invocation_.command.toStdString();
    for (const QString& argument : invocation_.arguments)
        text += ' ' + argument.toStdString();
    return text;
}

// The installation the journal files entries under: the Wine prefix, made canonical where it can
// be, and the simulator folder. The error code keeps a failed canonicalisation from throwing; the
// prefix part is then empty.
journal::Installation CommandRunner::Installation() const
{
    std::error_code ec;
    return {std::filesystem::weakly_canonical(platform::WinePrefix(), ec).string(), models_.Settings().SimFolder()};
}

// Opens the journal at most once per run. History, versions, restore and Record all come here, and
// a later call finds it open and returns nothing.
std::optional<int> CommandRunner::OpenJournal()
{
    if (journal_)
        return std::nullopt;
    messages::Outcome opened = messages::Outcome::Done();
    journal_ = journal::Journal::Open(journal::Journal::DefaultFile(), opened);
    if (!journal_)
        return Fail(messages::English(opened.Reason()));
    return std::nullopt;
}

std::optional<int> CommandRunner::Record(const char* kind, const char* action,
                                         const std::vector<addons::Listed>& entries)
{
    std::vector<journal::AddonChange> changes;
    for (const addons::Listed& entry : entries) {
        // Each index is taken before its push, so it is the entry's place in changes. For entries
        // A and B, A maps to 0 and B to 1, and RecordDone later hands that number to the
        // recording.
        recorded_[entry.entry] = changes.size();
        changes.push_back({kind, action, entry.file, entry.title, false});
    }
    return Record(kind, std::move(changes));
}

std::optional<int> CommandRunner::Record(const char* kind, std::vector<journal::AddonChange> addons)
{
    if (const auto status = OpenJournal())
        return status;
    recording_.emplace(*journal_);
    const messages::Outcome began = recording_->Begin({Installation(), journal::Origin::CommandLine, CommandText(),
                                                       invocation_.command.toStdString(), kind, std::move(addons)});
    // A recording that did not begin is dropped, so FinishRecording finds none and writes nothing;
    // the command must then change nothing.
    if (!began.IsDone()) {
        recording_.reset();
        return Fail(messages::English(began.Reason()));
    }
    // The keeper is made only once the recording has begun. The scenery model gets a pointer to
    // it, which FinishRecording clears before the keeper is destroyed.
    keeper_.emplace(*journal_, *recording_);
    models_.scenery.Keeper = &*keeper_;
    return std::nullopt;
}

void CommandRunner::RecordDone(const addons::Addon* entry, const std::vector<std::string>& files)
{
    // An add-on that was not in the recorded list is ignored.
    if (const auto it = recorded_.find(entry); it != recorded_.end())
        RecordDone(it->second, files);
}

void CommandRunner::RecordDone(std::size_t index, const std::vector<std::string>& files)
{
    // Without a recording (a dry run, or a Begin that failed) this does nothing.
    if (!recording_)
        return;
    // A journal that cannot take the progress only gets a note; the change itself stays made and
    // the exit status is unchanged.
    if (const messages::Outcome told = recording_->Done(index, files); !told.IsDone())
        Note(messages::English(told.Reason()));
}

void CommandRunner::FinishRecording(int status)
{
    if (!recording_)
        return;
    // Cleared first, so the scenery model never holds a pointer to the keeper reset below.
    models_.scenery.Keeper = nullptr;
    messages::Outcome outcome = messages::Outcome::Done();
    // Any status but Done makes the entry Partly when at least one add-on was recorded done, and
    // Failed otherwise: of three add-ons, one that came through makes it Partly. The reason quotes
    // failure_, the last message Fail gave.
    if (status != Done) {
        const messages::Message reason(CommandReported, {failure_});
        outcome = recording_->DoneCount() > 0 ? messages::Outcome::Partly(reason) : messages::Outcome::Failed(reason);
    }
    if (const messages::Outcome told = recording_->Finish(outcome); !told.IsDone())
        Note(messages::English(told.Reason()));
    keeper_.reset();
    recording_.reset();
}

} // namespace commands
