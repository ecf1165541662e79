// SPDX-License-Identifier: GPL-2.0-or-later
// The undo command of the command line: the last recorded change of the simulator,
// reversed when its files are still as it left them.
#include "commands/CommandRunner.h"

#include "commands/HistoryMessages.h"
#include "journal/Versions.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"

#include <tuple>

namespace commands {
namespace {

// The first file the change left that is no longer so (its bytes, or its being
// there); empty when every one is as it was left. The time is not compared: a file
// written again with the same bytes stands in nobody's way.
std::string FirstChanged(const std::vector<journal::FileChange>& files)
{
    // An unreadable file counts as changed. Presence must agree on both sides: a file the change
    // removed (after empty) that exists again is reported, as is one it left that is now gone.
    for (const journal::FileChange& file : files) {
        std::optional<platform::FileFingerprint> now;
        try {
            now = platform::FingerprintFile(file.path);
        } catch (const platform::FileOpenError&) {
            return file.path;
        }
        if (now.has_value() != file.after.has_value())
            return file.path;
        if (now && (now->size != file.after->size || now->hash != file.after->hash))
            return file.path;
    }
    return {};
}

} // namespace

// Every move and kept version is found and checked before Record, so a refusal leaves nothing
// changed and nothing recorded.
int CommandRunner::Undo()
{
    if (!invocation_.arguments.isEmpty())
        return Usage("undo takes no argument");
    if (const auto status = Prepare())
        return *status;
    if (const auto status = OpenJournal())
        return *status;
    std::optional<journal::EntryDetail> last;
    if (const messages::Outcome read = journal_->LastChange(Installation(), last); !read.IsDone())
        return Fail(messages::English(read.Reason()));
    if (!last)
        return Fail(messages::English(messages::Message(NothingToUndo)));
    // The change is named by its command when one was recorded, otherwise by its operation; this
    // name is used in the messages below.
    const std::string change = last->summary.command.empty() ? last->summary.operation : last->summary.command;
    if (const std::string changed = FirstChanged(last->files); !changed.empty())
        return Fail(messages::English(messages::Message(FileInTheWay, {changed})));

    // What goes back: the aircraft and situations one by one, in the reverse order;
    // the library and the panel set as the versions the change kept before it saved.
    struct Move {
        addons::AddonKind* kind;
        bool wake;
        addons::Listed entry;
    };
    std::vector<Move> moves;
    bool library = false;
    bool panelSet = false;
    const sets::Addons& addons = models_.Addons();
    // Steps are walked newest first, and only those done are reversed. Both scenery steps and
    // library entries mean restoring the library version.
    for (auto it = last->addons.rbegin(); it != last->addons.rend(); ++it) {
        if (!it->done)
            continue;
        if (it->kind == "scenery" || it->kind == journal::LibraryKind) {
            library = true;
            continue;
        }
        if (it->kind == journal::PanelSetKind) {
            panelSet = true;
            continue;
        }
        addons::AddonKind* kind = ParseKind(it->kind, addons);
        if (!kind || (it->action != "sleep" && it->action != "wake"))
            return Fail(messages::English(messages::Message(NoWayBack, {change})));
        const Lookup lookup = FindAddon(*kind, it->file);
        // The reverse of a sleep is a wake. The add-on must still be as the change left it: after
        // "sleep CESSNA.AIR" it must be asleep now, otherwise AddonGone is reported.
        const bool wake = it->action == "sleep";
        if (!lookup.error.empty() || lookup.found.front().Awake() == wake)
            return Fail(messages::English(messages::Message(AddonGone, {it->file})));
        moves.push_back({kind, wake, lookup.found.front()});
    }
    struct Back {
        const char* kind;
        history::KeptFile file;
        std::optional<journal::Version> version;
        std::string bytes;
    };
    std::vector<Back> versions;
    // Each of the library and the panel set is restored at most once, the library first.
    for (const auto& [wanted, kind, file] : {std::tuple{library, journal::LibraryKind, history::KeptFile::Library},
                                             std::tuple{panelSet, journal::PanelSetKind, history::KeptFile::PanelSet}}) {
        if (!wanted)
            continue;
        Back back{kind, file, std::nullopt, {}};
        if (const messages::Outcome read = journal::Versions(*journal_).KeptBy(last->summary.id, kind, back.version,
                                                                               back.bytes);
            !read.IsDone())
            return Fail(messages::English(read.Reason()));
        if (!back.version)
            return Fail(messages::English(messages::Message(NoWayBack, {change})));
        versions.push_back(std::move(back));
    }
    // For example, a change whose done steps were all other than sleep or wake fails earlier; a
    // change with no done steps at all fails here.
    if (moves.empty() && versions.empty())
        return Fail(messages::English(messages::Message(NoWayBack, {change})));

    std::vector<journal::AddonChange> steps;
    for (const Move& move : moves) {
        // Moves take step numbers 0 to moves.size()-1 and versions follow them, which matches the
        // moves.size() + i used by RecordDone below.
        recorded_[move.entry.entry] = steps.size();
        steps.push_back({move.kind->Word(), move.wake ? "wake" : "sleep", move.entry.file, move.entry.title, false});
    }
    for (const Back& back : versions)
        steps.push_back({back.kind, "restore", back.version->path, "", false});
    // The reversal is recorded under the kind of the change it undoes.
    if (const auto status = Record(last->summary.kind.c_str(), std::move(steps)))
        return *status;

    int status = Done;
    // The moves stop at the first failure, which report stores in status.
    for (const Move& move : moves) {
        if (status != Done)
            break;
        recording_->Before(move.kind->FilesOf(move.entry));
        const auto report = [&](const addons::Listed& moved, const messages::Outcome& outcome) {
            if (outcome.IsDone()) {
                RecordDone(moved.entry, move.kind->FilesOf(moved));
                output_.Addon(move.wake ? "awake" : "asleep", move.kind->Word(), moved.file, moved.title);
            } else {
                status = Failure(moved.file, outcome);
            }
        };
        // Each call is given one add-on, so report runs once per move.
        move.wake ? move.kind->Wake({move.entry}, report) : move.kind->Sleep({move.entry}, report);
    }
    // Versions are restored only if every move succeeded.
    for (std::size_t i = 0; i < versions.size() && status == Done; ++i) {
        const Back& back = versions[i];
        try {
            // The keeper is told before the file is overwritten, so the file as it is now is
            // handed over before the old bytes replace it.
            keeper_->BeforeReplacing(back.file, back.version->path);
            platform::ReplaceFile(back.version->path, back.bytes, platform::ReadOnlyTarget::Replace);
        } catch (const platform::PlatformError& e) {
            status = Fail(e.what());
            break;
        }
        RecordDone(moves.size() + i, {back.version->path});
        Note("restored " + platform::Cp932ToUtf8(back.version->path) + " as it was before");
    }
    if (status == Done) {
        // The change is marked undone only when everything succeeded; a failure to mark it is only
        // noted and the exit stays 0.
        if (const messages::Outcome marked = journal_->MarkUndone(last->summary.id, recording_->Id()); !marked.IsDone())
            Note(messages::English(marked.Reason()));
        Note("undone: " + change);
    }
    return status;
}

} // namespace commands
