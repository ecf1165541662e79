// SPDX-License-Identifier: GPL-2.0-or-later
// The set commands of the command line: sets, set-save, set-apply, set-show, set-delete.
#include "commands/CommandRunner.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/PathCache.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"
#include "sets/SetPlan.h"
#include "sets/SetStore.h"

#include <QJsonArray>

#include <unistd.h>

#include <functional>
#include <ostream>
#include <utility>

namespace commands {
namespace {

// Tells a person at a terminal how far a long apply is; a script's log stays clean.
// A step that begins tells that the one before it came through (`previousDone`).
class TerminalProgress final : public fileops::BatchProgress {
public:
    // Whether progress is shown is decided once, by whether stderr is a terminal. When it is
    // redirected nothing is drawn, but previousDone_ is still called for each step.
    TerminalProgress(std::ostream& err, std::function<void(std::size_t)> previousDone)
        : err_(err), shown_(isatty(STDERR_FILENO) == 1), previousDone_(std::move(previousDone))
    {
    }
    // The line is cleared only if a step line may have been drawn, so a run with no steps leaves
    // the terminal untouched.
    ~TerminalProgress() override
    {
        if (shown_ && began_)
            err_ << "\r\033[K" << std::flush;
    }
    // A step's start reports the one before it as done; the last step has no later Begin, so
    // ApplySet reports it itself. "\r\033[K" goes back to the start of the line and erases it, so
    // each step overwrites the last; index 0 of 3 prints "1 of 3".
    void Begin(std::size_t index, std::size_t count, const std::string& name) override
    {
        began_ = true;
        if (index > 0)
            previousDone_(index - 1);
        if (shown_)
            err_ << "\r\033[K" << index + 1 << " of " << count << "  " << platform::Cp932ToUtf8(name) << std::flush;
    }
    // The command line offers no way to stop an apply once begun.
    bool Cancelled() override { return false; }

private:
    std::ostream& err_;
    bool shown_;
    bool began_ = false;
    std::function<void(std::size_t)> previousDone_;
};

// Mistakes in what was asked (a bad name, a set that is not there, one that already exists) give
// exit 2; a damaged or failing store gives 1. The return after the switch covers a value outside
// the enum.
int StoreStatusExit(sets::StoreStatus status)
{
    switch (status) {
    case sets::StoreStatus::Ok:
        return Done;
    case sets::StoreStatus::BadName:
    case sets::StoreStatus::Missing:
    case sets::StoreStatus::Exists:
        return UsageError;
    case sets::StoreStatus::Damaged:
    case sets::StoreStatus::Failed:
        return Failed;
    }
    return Failed;
}

} // namespace

// Takes exactly one argument; zero or two are reported here as a usage error, so callers only
// return UsageError without reporting again.
std::optional<std::string> CommandRunner::SetName()
{
    if (invocation_.arguments.size() != 1) {
        Usage(invocation_.command.toStdString() + " takes one NAME");
        return std::nullopt;
    }
    return invocation_.arguments[0].toStdString();
}

// No settings are read, only the set folder of the chosen simulator. With --json the names form
// one array value; otherwise each name is a line of its own.
int CommandRunner::ListSets()
{
    if (!invocation_.arguments.isEmpty())
        return Usage("sets takes no argument");
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    QJsonArray names;
    for (const std::string& name : store.Names()) {
        if (invocation_.json)
            names.append(QString::fromStdString(name));
        else
            output_.Fields("sets", {{"name", name}});
    }
    if (invocation_.json)
        output_.Value("sets", names);
    return Done;
}

// The name is checked before Prepare, so a bad name is a usage error even without settings. The
// library is checked before Record, so that refusal leaves no journal entry behind.
int CommandRunner::SaveSet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    if (!sets::ValidSetName(*name))
        return Usage("\"" + *name + "\" cannot be the name of a set");
    if (const auto status = Prepare())
        return *status;
    if (!models_.LibraryProblem().empty())
        return Fail(models_.LibraryProblem() + "; a set saved now would put every scenery area to sleep");
    if (const auto status = Record("set", {{"set", "save", *name, "", false}}))
        return *status;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::StoreResult result = store.Save(*name, sets::CurrentSet(models_.Addons()));
    if (!result.Ok()) {
        Note(messages::English(result.message));
        return StoreStatusExit(result.status);
    }
    // The save is the single recorded step, numbered 0, and it has no add-on files of its own.
    RecordDone(std::size_t{0}, {});
    Note("saved " + store.FileOf(*name).string());
    return Done;
}

// The set is loaded before Prepare, so a missing or damaged set ends the command before the
// simulator is read.
int CommandRunner::ApplySet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::LoadedSet loaded = store.Load(*name);
    if (!loaded.result.Ok()) {
        Note(messages::English(loaded.result.message));
        return StoreStatusExit(loaded.result.status);
    }
    if (const auto status = Prepare())
        return *status;
    // Without the library the plan could not tell which areas to wake or put to
    // sleep; half a set is not what was asked for.
    if (!models_.LibraryProblem().empty())
        return Fail(models_.LibraryProblem() + "; nothing was changed");
    const sets::Addons addons = models_.Addons();
    const sets::SetPlan plan = sets::PlanSet(loaded.set, addons);
    const auto line = [&](const char* what, const char* kind, const std::string& file, const std::string& title) {
        output_.Fields("plan", {{"action", what},
                                {"kind", kind},
                                {"file", platform::Cp932ToUtf8(file)},
                                {"title", platform::Cp932ToUtf8(title)}});
    };
    // In the order the run takes them.
    for (const addons::AddonKind* kind : addons.RunOrder()) {
        // Within each kind, the sleeps are listed before the wakes.
        for (const auto& [steps, what] : {std::pair{&plan.sleep, "sleep"}, std::pair{&plan.wake, "wake"}}) {
            for (const sets::PlanStep& step : *steps) {
                if (step.kind == kind->Word())
                    line(what, kind->Word(), step.entry.file, step.entry.title);
            }
        }
    }
    // Names the plan lists as missing are reported; they do not stop the apply.
    for (const std::string& missing : plan.missing)
        output_.Fields("missing", {{"action", "missing"}, {"addon", platform::Cp932ToUtf8(missing)}});
    output_.Value("summary", QString::fromStdString(messages::English(sets::Summary(plan))));
    Note(*name + ": " + messages::English(sets::Summary(plan)) + (invocation_.dryRun ? " (dry run: nothing was changed)" : ""));
    // A dry run ends after printing the plan and summary, so nothing is recorded or changed.
    if (invocation_.dryRun)
        return Done;

    // The files of the steps are looked up more than once: with the apply's own
    // listings, not by reading the folders again.
    const platform::PathCacheScope remembered;
    // The steps in the order ApplyPlan takes them: kind by kind in the run's order,
    // sleeps before wakes. An area leaves no files of its own: the areas change with
    // the library's save at the end.
    std::vector<journal::AddonChange> steps;
    // This runs parallel to steps: entry i is step i, the same index ApplyPlan passes to Begin and
    // so to stepDone.
    std::vector<std::pair<const addons::AddonKind*, addons::Listed>> taken;
    // Counts the steps with no files of their own, which are the scenery areas, for the library
    // save recorded at the end.
    std::size_t areas = 0;
    for (const addons::AddonKind* kind : addons.RunOrder()) {
        for (const auto& [planned, what] : {std::pair{&plan.sleep, "sleep"}, std::pair{&plan.wake, "wake"}}) {
            for (const sets::PlanStep& step : *planned) {
                if (step.kind != kind->Word())
                    continue;
                steps.push_back({kind->Word(), what, step.entry.file, step.entry.title, false});
                taken.emplace_back(kind, step.entry);
                if (kind->FilesOf(step.entry).empty())
                    ++areas;
            }
        }
    }
    // A plan with nothing to do changes nothing, and is no change to record.
    if (plan.Steps() > 0) {
        // Recording comes before any change, so a failure to record returns with nothing moved.
        // Before() then notes each step's files as they are before the apply.
        if (const auto status = Record("set", std::move(steps)))
            return *status;
        for (const auto& [kind, entry] : taken)
            recording_->Before(kind->FilesOf(entry));
    }
    // Only steps with files are recorded one by one; the areas are covered by RecordLibrarySaved.
    const auto stepDone = [&](std::size_t index) {
        const auto& [kind, entry] = taken[index];
        if (const std::vector<std::string> files = kind->FilesOf(entry); !files.empty())
            RecordDone(index, files);
    };

    TerminalProgress progress(err_, stepDone);
    const sets::ApplyOutcome outcome = sets::ApplyPlan(plan, addons, progress);
    // The last step has no following Begin to report it, so it is reported here, and only when
    // every step was done: with 3 of 3 done, stepDone(2) runs. With 1 of 3 done, Begin(1) already
    // reported step 0, and failed step 1 is never recorded.
    if (outcome.done == outcome.steps && outcome.steps > 0)
        stepDone(outcome.steps - 1);
    if (outcome.sceneryChanged)
        RecordLibrarySaved(areas);
    // The count done is given even when a step failed.
    output_.Value("done", static_cast<qint64>(outcome.done));
    if (!outcome.failure.Empty())
        return Fail(platform::Cp932ToUtf8(outcome.failedAddon) + ": " + platform::Cp932ToUtf8(messages::English(outcome.failure)) +
                    "; " + std::to_string(outcome.done) + " of " + std::to_string(outcome.steps) +
                    " changes were made before it");
    return Done;
}

// Works without settings: the set's contents are always listed. The summary is added only when the
// settings read and the library loads, and a PlatformError from Fill becomes a note while the exit
// stays 0.
int CommandRunner::ShowSet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::LoadedSet loaded = store.Load(*name);
    if (!loaded.result.Ok()) {
        Note(messages::English(loaded.result.message));
        return StoreStatusExit(loaded.result.status);
    }
    for (const std::string& file : loaded.set.aircraft)
        output_.Fields("addons", {{"kind", "aircraft"}, {"file", platform::Cp932ToUtf8(file)}, {"title", ""}});
    for (const std::string& file : loaded.set.situations)
        output_.Fields("addons", {{"kind", "situation"}, {"file", platform::Cp932ToUtf8(file)}, {"title", ""}});
    for (const sets::SceneryKey& area : loaded.set.scenery)
        output_.Fields("addons", {{"kind", "scenery"},
                                  {"file", platform::Cp932ToUtf8(area.areaText)},
                                  {"title", platform::Cp932ToUtf8(area.title)}});
    // What applying it would do, when the simulator can be read.
    if (models_.ReadSettings(invocation_.simulator).IsDone()) {
        try {
            models_.Fill();
            if (models_.LibraryProblem().empty()) {
                const std::string summary = messages::English(sets::Summary(sets::PlanSet(loaded.set, models_.Addons())));
                output_.Value("summary", QString::fromStdString(summary));
                Note(*name + " applied now: " + summary);
            }
        } catch (const platform::PlatformError& e) {
            Note(std::string(e.what()) + "; what applying it would do is not known");
        }
    }
    return Done;
}

// Removes the stored set only; no simulator is read and nothing is recorded.
int CommandRunner::DeleteSet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::StoreResult result = store.Remove(*name);
    if (!result.Ok()) {
        Note(messages::English(result.message));
        return StoreStatusExit(result.status);
    }
    return Done;
}

} // namespace commands
