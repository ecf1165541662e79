// SPDX-License-Identifier: GPL-2.0-or-later
// The set commands of the command line: sets, set-save, set-apply, set-show, set-delete.
#include "commands/CommandRunner.h"

#include "aircraft/AircraftUndo.h"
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

namespace commands {
namespace {

// Tells a person at a terminal how far a long apply is; a script's log stays clean.
// A step that begins tells that the one before it came through (`previousDone`).
class TerminalProgress final : public fileops::BatchProgress {
public:
    TerminalProgress(std::ostream& err, std::function<void(std::size_t)> previousDone)
        : err_(err), shown_(isatty(STDERR_FILENO) == 1), previousDone_(std::move(previousDone))
    {
    }
    ~TerminalProgress() override
    {
        if (shown_ && began_)
            err_ << "\r\033[K" << std::flush;
    }
    void Begin(std::size_t index, std::size_t count, const std::string& name) override
    {
        began_ = true;
        if (index > 0)
            previousDone_(index - 1);
        if (shown_)
            err_ << "\r\033[K" << index + 1 << " of " << count << "  " << platform::Cp932ToUtf8(name) << std::flush;
    }
    bool Cancelled() override { return false; }

private:
    std::ostream& err_;
    bool shown_;
    bool began_ = false;
    std::function<void(std::size_t)> previousDone_;
};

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

std::optional<std::string> CommandRunner::SetName()
{
    if (invocation_.arguments.size() != 1) {
        Usage(invocation_.command.toStdString() + " takes one NAME");
        return std::nullopt;
    }
    return invocation_.arguments[0].toStdString();
}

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
        Note(result.message);
        return StoreStatusExit(result.status);
    }
    RecordDone(std::size_t{0}, {});
    Note("saved " + store.FileOf(*name).string());
    return Done;
}

int CommandRunner::ApplySet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::LoadedSet loaded = store.Load(*name);
    if (!loaded.result.Ok()) {
        Note(loaded.result.message);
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
    for (const auto* area : plan.wakeScenery)
        line("wake", "scenery", area->AreaText, area->Title);
    for (const auto* area : plan.sleepScenery)
        line("sleep", "scenery", area->AreaText, area->Title);
    for (const auto* entry : plan.sleepSituations)
        line("sleep", "situation", entry->FileName, entry->Title);
    for (const auto* entry : plan.wakeSituations)
        line("wake", "situation", entry->FileName, entry->Title);
    for (const auto* entry : plan.sleepAircraft)
        line("sleep", "aircraft", entry->FileName, entry->Title);
    for (const auto* entry : plan.wakeAircraft)
        line("wake", "aircraft", entry->FileName, entry->Title);
    for (const std::string& missing : plan.missing)
        output_.Fields("missing", {{"action", "missing"}, {"addon", platform::Cp932ToUtf8(missing)}});
    output_.Value("summary", QString::fromStdString(sets::Summary(plan)));
    Note(*name + ": " + sets::Summary(plan) + (invocation_.dryRun ? " (dry run: nothing was changed)" : ""));
    if (invocation_.dryRun)
        return Done;

    // The steps in the order ApplyPlan takes them, each with the files it leaves (none
    // for an area: those change with the library's save at the end).
    std::vector<journal::AddonChange> steps;
    std::vector<std::function<std::vector<std::string>()>> left;
    const auto step = [&](const char* action, const char* kind, const std::string& file, const std::string& title,
                          std::function<std::vector<std::string>()> files) {
        steps.push_back({kind, action, file, title, false});
        left.push_back(std::move(files));
    };
    for (const auto* area : plan.wakeScenery)
        step("wake", "scenery", area->AreaText, area->Title, nullptr);
    for (const auto* area : plan.sleepScenery)
        step("sleep", "scenery", area->AreaText, area->Title, nullptr);
    const std::size_t areas = steps.size();
    for (const auto* entry : plan.sleepSituations)
        step("sleep", "situation", entry->FileName, entry->Title, [this, entry] { return SituationFiles(*entry); });
    for (const auto* entry : plan.wakeSituations)
        step("wake", "situation", entry->FileName, entry->Title, [this, entry] { return SituationFiles(*entry); });
    for (const auto* entry : plan.sleepAircraft)
        step("sleep", "aircraft", entry->FileName, entry->Title, [entry] { return aircraft::FilesOf(*entry); });
    for (const auto* entry : plan.wakeAircraft)
        step("wake", "aircraft", entry->FileName, entry->Title, [entry] { return aircraft::FilesOf(*entry); });
    // The files of the steps are looked up once more before and after each: with the
    // apply's own listings, not by reading the folders again.
    const platform::PathCacheScope remembered;
    // A plan with nothing to do changes nothing, and is no change to record.
    if (plan.Steps() > 0) {
        if (const auto status = Record("set", std::move(steps)))
            return *status;
        for (const auto& files : left) {
            if (files)
                recording_->Before(files());
        }
    }
    const auto stepDone = [&](std::size_t index) {
        if (left[index])
            RecordDone(index, left[index]());
    };

    TerminalProgress progress(err_, stepDone);
    const sets::ApplyOutcome outcome = sets::ApplyPlan(plan, addons, progress);
    if (outcome.done == outcome.steps && outcome.steps > 0)
        stepDone(outcome.steps - 1);
    if (outcome.sceneryChanged)
        RecordLibrarySaved(areas);
    output_.Value("done", static_cast<qint64>(outcome.done));
    if (!outcome.failure.empty())
        return Fail(platform::Cp932ToUtf8(outcome.failedAddon) + ": " + platform::Cp932ToUtf8(outcome.failure) +
                    "; " + std::to_string(outcome.done) + " of " + std::to_string(outcome.steps) +
                    " changes were made before it");
    return Done;
}

int CommandRunner::ShowSet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::LoadedSet loaded = store.Load(*name);
    if (!loaded.result.Ok()) {
        Note(loaded.result.message);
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
    std::string problem;
    if (models_.ReadSettings(invocation_.simulator, problem)) {
        try {
            models_.Fill();
            if (models_.LibraryProblem().empty()) {
                const std::string summary = sets::Summary(sets::PlanSet(loaded.set, models_.Addons()));
                output_.Value("summary", QString::fromStdString(summary));
                Note(*name + " applied now: " + summary);
            }
        } catch (const platform::PlatformError& e) {
            Note(std::string(e.what()) + "; what applying it would do is not known");
        }
    }
    return Done;
}

int CommandRunner::DeleteSet()
{
    const std::optional<std::string> name = SetName();
    if (!name)
        return UsageError;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(invocation_.simulator)));
    const sets::StoreResult result = store.Remove(*name);
    if (!result.Ok()) {
        Note(result.message);
        return StoreStatusExit(result.status);
    }
    return Done;
}

} // namespace commands
