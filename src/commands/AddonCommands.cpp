// SPDX-License-Identifier: GPL-2.0-or-later
// The add-on commands of the command line: list, sleep, wake, delete.
#include "commands/CommandRunner.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "scenery/TVis.h"

#include <algorithm>
#include <optional>
#include <set>

namespace commands {
namespace {

// Move passes the state asked for, so a line reports the state the add-on is moved into.
const char* StateWord(bool awake)
{
    return awake ? "awake" : "asleep";
}

} // namespace

// The arguments are checked before Prepare, so a usage error is reported without preparing
// anything. With no KIND every kind is listed.
int CommandRunner::List()
{
    const sets::Addons& addons = models_.Addons();
    const auto every = addons.Kinds();
    std::vector<addons::AddonKind*> kinds(every.begin(), every.end());
    if (invocation_.arguments.size() > 1)
        return Usage("list takes at most one KIND");
    if (invocation_.arguments.size() == 1) {
        addons::AddonKind* kind = ParseKind(invocation_.arguments[0].toStdString(), addons);
        if (!kind)
            return Usage("unknown KIND \"" + invocation_.arguments[0].toStdString() + "\"");
        kinds = {kind};
    }
    // Prepare's status, when it returns one, ends the command as its result.
    if (const auto status = Prepare())
        return *status;
    for (const addons::AddonKind* kind : kinds) {
        for (const addons::Listed& entry : kind->List())
            output_.Addon(StateWord(entry.Awake()), kind->Word(), entry.file, entry.title);
    }
    // Every listing is written first; then the first kind that has a problem makes the command
    // fail, after its entries have been shown.
    for (const addons::AddonKind* kind : kinds) {
        if (const std::string& problem = models_.ProblemOf(*kind); !problem.empty())
            return Fail(problem);
    }
    return Done;
}

// Fills `kind` and `found` from KIND and the NAMEs; a returned status ends the command before
// anything is changed. It stops at the first NAME that is refused.
std::optional<int> CommandRunner::Resolve(addons::AddonKind*& kind, std::vector<addons::Listed>& found)
{
    const QStringList& args = invocation_.arguments;
    if (args.size() < 2)
        return Usage(invocation_.command.toStdString() + " needs a KIND and at least one NAME");
    kind = ParseKind(args[0].toStdString(), models_.Addons());
    if (!kind)
        return Usage("unknown KIND \"" + args[0].toStdString() + "\"");
    if (const auto status = Prepare())
        return *status;
    if (const std::string& problem = models_.ProblemOf(*kind); !problem.empty())
        return Fail(problem);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const std::string utf8 = args[i].toStdString();
        // A NAME that has no code page 932 form cannot be any add-on's name, so it is refused as
        // not found.
        const std::optional<std::string> name = platform::Utf8ToCp932(utf8);
        if (!name)
            return Refuse(std::string("no ") + kind->Word() + " is named \"" + utf8 + "\"");
        const Lookup lookup = FindAddon(*kind, *name);
        if (!lookup.error.empty())
            return Refuse(lookup.error);
        // With an empty error, FindAddon's `found` holds exactly one entry.
        const addons::Listed& entry = lookup.found.front();
        // Two NAMEs for one add-on, such as its title and its file name, give a single entry.
        const bool seen = std::any_of(found.begin(), found.end(),
                                      [&](const addons::Listed& other) { return other.entry == entry.entry; });
        if (!seen)
            found.push_back(entry);
    }
    return std::nullopt;
}

int CommandRunner::Failure(const std::string& file, const messages::Outcome& outcome)
{
    return Fail(platform::Cp932ToUtf8(file) + ": " + platform::Cp932ToUtf8(messages::English(outcome.Reason())));
}

// No outcome, or an outcome that is done, counts as saved; otherwise a note is written and the
// caller fails the command.
bool CommandRunner::Keep(addons::AddonKind& kind)
{
    const std::optional<messages::Outcome> kept = kind.Keep();
    if (!kept || kept->IsDone())
        return true;
    Note(messages::English(kept->Reason()) + "; the scenery changes were not saved");
    return false;
}

int CommandRunner::Sleep()
{
    return Move(false);
}

int CommandRunner::Wake()
{
    return Move(true);
}

int CommandRunner::Move(bool wake)
{
    addons::AddonKind* kind = nullptr;
    std::vector<addons::Listed> found;
    if (const auto status = Resolve(kind, found))
        return *status;
    // Only what is not there yet moves; the rest is as asked already.
    std::erase_if(found, [&](const addons::Listed& entry) { return entry.Awake() == wake; });
    // This check runs only on entries that are still to move, so a default scenery that is already
    // asleep does not refuse the command.
    if (!wake && !invocation_.yes) {
        for (const addons::Listed& entry : found) {
            if (entry.state == addons::State::Default)
                return Refuse(platform::Cp932ToUtf8(entry.title) +
                              " is the simulator's default scenery; add --yes to put it to sleep");
        }
    }
    // When all are already in the state asked for, the command succeeds with nothing recorded and
    // nothing written.
    if (found.empty())
        return Done;
    if (const auto status = Record(kind->Word(), wake ? "wake" : "sleep", found))
        return *status;
    for (const addons::Listed& entry : found)
        recording_->Before(kind->FilesOf(entry));
    int status = Done;
    std::size_t kept = 0; // entries whose change the library's save makes
    const auto report = [&](const addons::Listed& entry, const messages::Outcome& outcome) {
        if (outcome.IsDone()) {
            // An entry with no files of its own changes only through the library's save, so it is
            // only counted here and recorded once Keep succeeds.
            if (const std::vector<std::string> files = kind->FilesOf(entry); files.empty())
                ++kept;
            else
                RecordDone(entry.entry, files);
            output_.Addon(StateWord(wake), kind->Word(), entry.file, entry.title);
        } else
            status = Failure(entry.file, outcome);
    };
    wake ? kind->Wake(found, report) : kind->Sleep(found, report);
    // When the save fails, the entries counted in `kept` are never recorded, because their change
    // did not happen.
    if (!Keep(*kind))
        status = Failed;
    else
        RecordLibrarySaved(kept);
    return status;
}

// Makes one record per area, numbered from 0, each naming the library file; for example, 3 gives
// records 0, 1 and 2.
void CommandRunner::RecordLibrarySaved(std::size_t areas)
{
    // The areas change with the save, all at once.
    for (std::size_t i = 0; i < areas; ++i)
        RecordDone(i, {models_.scenery.FileName});
}

int CommandRunner::Delete()
{
    // Checked before KIND or any NAME, so without --yes nothing else is looked at.
    if (!invocation_.yes)
        return Usage("delete needs --yes: the add-ons' files are deleted");
    addons::AddonKind* kind = nullptr;
    std::vector<addons::Listed> found;
    if (const auto status = Resolve(kind, found))
        return *status;
    if (const auto status = Record(kind->Word(), "delete", found))
        return *status;
    std::set<const addons::Addon*> inLibrary; // entries whose change the library's save makes
    for (const addons::Listed& entry : found) {
        // The files are taken before the delete runs; Before records the same list.
        const std::vector<std::string> files = kind->FilesOf(entry);
        if (files.empty())
            inLibrary.insert(entry.entry);
        recording_->Before(files);
    }
    int status = Done;
    std::size_t kept = 0;
    // Through the kinds' own deletes to the trash, as the pages' Delete buttons: a
    // failure is reported and the walk goes on with the next add-on. Nobody can be
    // asked here whether a file no trash can take (one on another disk than any trash)
    // may be deleted for good, and --yes answered only the question the window asks
    // first: such an add-on keeps all its files and fails.
    kind->Delete(found, [&](const addons::Listed& entry, const messages::Outcome& outcome) {
        if (outcome.IsDone()) {
            // An entry kept in the library is counted for the save; any other entry is recorded
            // with no files left.
            if (inLibrary.contains(entry.entry))
                ++kept;
            else
                RecordDone(entry.entry, {});
            output_.Addon("deleted", kind->Word(), entry.file, entry.title);
        } else
            status = Failure(entry.file, outcome);
    });
    if (!Keep(*kind))
        status = Failed;
    else
        RecordLibrarySaved(kept);
    return status;
}

} // namespace commands
