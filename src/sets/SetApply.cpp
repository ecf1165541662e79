// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/SetApply.h"

#include "platform/PathCache.h"

namespace sets {
namespace {

// The run's progress as one count over all its steps, while each kind walks a batch
// of its own: a failure, or a Cancel before the last step, stops the batch after the
// add-on in hand.
class Run final : public fileops::BatchProgress {
public:
    Run(fileops::BatchProgress& progress, std::size_t steps) : progress_(progress) { outcome_.steps = steps; }

    // Walks one kind's batch; false once the run stops.
    bool Batch(const std::vector<PlanStep>& steps, addons::AddonKind* kind, bool wake)
    {
        std::vector<addons::Listed> chosen;
        for (const PlanStep& step : steps) {
            if (step.kind == kind->Word())
                chosen.push_back(step.entry);
        }
        if (chosen.empty())
            return true;
        const auto report = [this](const addons::Listed& entry, const messages::Outcome& outcome) {
            if (outcome.IsDone()) {
                ++outcome_.done;
            } else if (outcome_.failure.Empty()) {
                outcome_.failedAddon = entry.file;
                outcome_.failure = outcome.Reason();
            }
        };
        offset_ = outcome_.done;
        wake ? kind->Wake(chosen, report, *this) : kind->Sleep(chosen, report, *this);
        touched_.push_back(kind);
        return !Stopped();
    }

    // Each kind keeps what its batches changed in memory (the library is saved with its
    // backup), so the files and the library agree when the run ends.
    ApplyOutcome Finish()
    {
        for (addons::AddonKind* kind : touched_) {
            const std::optional<messages::Outcome> kept = kind->Keep();
            if (!kept)
                continue;
            if (kept->IsDone()) {
                outcome_.sceneryChanged = true;
            } else if (outcome_.failure.Empty()) {
                outcome_.failedAddon = kept->File();
                outcome_.failure = kept->Reason();
            }
        }
        return outcome_;
    }

    void Begin(std::size_t index, std::size_t, const std::string& name) override
    {
        progress_.Begin(offset_ + index, outcome_.steps, name);
    }

    bool Cancelled() override
    {
        if (!outcome_.failure.Empty())
            return true;
        if (outcome_.done < outcome_.steps && progress_.Cancelled())
            outcome_.cancelled = true;
        return outcome_.cancelled;
    }

private:
    bool Stopped() const { return outcome_.cancelled || !outcome_.failure.Empty(); }

    fileops::BatchProgress& progress_;
    ApplyOutcome outcome_;
    std::size_t offset_ = 0;
    std::vector<addons::AddonKind*> touched_;
};

} // namespace

ApplyOutcome ApplyPlan(const SetPlan& plan, const Addons& addons, fileops::BatchProgress& progress)
{
    // One operation: the folders are read once for all its steps (and read afresh by
    // the next).
    const platform::PathCacheScope remembered;
    Run run(progress, plan.Steps());
    // Sleeps before wakes within each kind: the set is usually there to make room.
    for (addons::AddonKind* kind : addons.RunOrder()) {
        if (!run.Batch(plan.sleep, kind, false) || !run.Batch(plan.wake, kind, true))
            break;
    }
    return run.Finish();
}

} // namespace sets
