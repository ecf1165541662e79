// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/SetApply.h"

#include "platform/Errors.h"
#include "platform/PathCache.h"
#include "scenery/TVis.h"
#include "sets/SetMessages.h"

namespace sets {
namespace {

class Run {
public:
    Run(const Addons& addons, fileops::BatchProgress& progress, std::size_t steps)
        : addons_(addons), progress_(progress)
    {
        outcome_.steps = steps;
    }

    // Each step reports, runs, and tells whether the run goes on.
    bool Scenery(scenery::TScenery* area, bool wake)
    {
        Begin(area->Title);
        wake ? area->Wake() : area->Sleep();
        touchedLibrary_ = true;
        return Done();
    }

    bool Situation(situations::TSituation* entry, bool wake)
    {
        Begin(entry->FileName);
        messages::Outcome outcome = messages::Outcome::Done();
        const auto report = [&](situations::TSituation&, const messages::Outcome& o) { outcome = o; };
        wake ? addons_.situations.Wake({entry}, report) : addons_.situations.Sleep({entry}, report);
        if (!outcome.IsDone())
            return Fail(entry->FileName, outcome.Reason());
        return Done();
    }

    bool Aircraft(aircraft::TAircraft* entry, bool wake)
    {
        Begin(entry->FileName);
        messages::Outcome outcome = messages::Outcome::Done();
        const auto report = [&](aircraft::TAircraft&, const messages::Outcome& o) { outcome = o; };
        wake ? addons_.aircraft.Wake({entry}, report) : addons_.aircraft.Sleep({entry}, report);
        if (!outcome.IsDone())
            return Fail(entry->FileName, outcome.Reason());
        return Done();
    }

    ApplyOutcome Finish()
    {
        if (touchedLibrary_ && addons_.scenery.Modified) {
            try {
                addons_.scenery.Save();
                outcome_.sceneryChanged = true;
            } catch (const platform::PlatformError& e) {
                if (outcome_.failure.Empty()) {
                    outcome_.failedAddon = addons_.scenery.FileName;
                    outcome_.failure = messages::Message(LibraryNotSaved, {std::string(e.what())});
                }
            }
        }
        return outcome_;
    }

private:
    void Begin(const std::string& name) { progress_.Begin(outcome_.done, outcome_.steps, name); }

    bool Done()
    {
        ++outcome_.done;
        if (outcome_.done < outcome_.steps && progress_.Cancelled()) {
            outcome_.cancelled = true;
            return false;
        }
        return true;
    }

    bool Fail(const std::string& name, messages::Message reason)
    {
        outcome_.failedAddon = name;
        outcome_.failure = std::move(reason);
        return false;
    }

    const Addons& addons_;
    fileops::BatchProgress& progress_;
    ApplyOutcome outcome_;
    bool touchedLibrary_ = false;
};

} // namespace

ApplyOutcome ApplyPlan(const SetPlan& plan, const Addons& addons, fileops::BatchProgress& progress)
{
    // One operation: the folders are read once for all its steps (and read afresh by
    // the next).
    const platform::PathCacheScope remembered;
    Run run(addons, progress, plan.Steps());
    // The library's changes come first: they are in memory and cannot fail, so a
    // failure among the files later still finds them saved with the rest.
    const auto all = [&]() {
        for (scenery::TScenery* area : plan.wakeScenery)
            if (!run.Scenery(area, true))
                return;
        for (scenery::TScenery* area : plan.sleepScenery)
            if (!run.Scenery(area, false))
                return;
        // Sleeps before wakes: the set is usually there to make room.
        for (situations::TSituation* entry : plan.sleepSituations)
            if (!run.Situation(entry, false))
                return;
        for (situations::TSituation* entry : plan.wakeSituations)
            if (!run.Situation(entry, true))
                return;
        for (aircraft::TAircraft* entry : plan.sleepAircraft)
            if (!run.Aircraft(entry, false))
                return;
        for (aircraft::TAircraft* entry : plan.wakeAircraft)
            if (!run.Aircraft(entry, true))
                return;
    };
    all();
    return run.Finish();
}

} // namespace sets
