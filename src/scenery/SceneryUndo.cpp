// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/SceneryUndo.h"

namespace scenery {

namespace {

void SetStates(const std::vector<std::pair<TScenery*, std::uint8_t>>& areas, const std::vector<std::uint8_t>* states)
{
    for (std::size_t i = 0; i < areas.size(); ++i) {
        TScenery* area = areas[i].first;
        area->State = states ? (*states)[i] : areas[i].second;
        area->Owner->Modified = true;
    }
}

} // namespace

SceneryStateStep::SceneryStateStep(std::vector<std::pair<TScenery*, std::uint8_t>> before, bool slept)
    : before_(std::move(before))
    , slept_(slept)
{
    for (const auto& [area, state] : before_)
        after_.push_back(area->State);
}

std::string SceneryStateStep::What() const
{
    return std::string(slept_ ? "Sleep" : "Wake") + " of " + history::Counted(before_.size(), "Scenery Area", "Scenery Areas");
}

history::StepOutcome SceneryStateStep::Undo()
{
    SetStates(before_, nullptr);
    return history::StepOutcome::Done();
}

history::StepOutcome SceneryStateStep::Redo()
{
    SetStates(before_, &after_);
    return history::StepOutcome::Done();
}

SceneryDeleteStep::SceneryDeleteStep(TVis& library, std::vector<TVis::Detached> deleted)
    : library_(library)
    , deleted_(std::move(deleted))
    , count_(deleted_.size())
{
}

std::string SceneryDeleteStep::What() const
{
    return "Delete of " + history::Counted(count_, "Scenery Area", "Scenery Areas");
}

history::StepOutcome SceneryDeleteStep::Undo()
{
    // The last detached goes back first, so each finds the list as it was when it left.
    entries_.clear();
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        entries_.insert(entries_.begin(), it->entry.get());
        library_.Reattach(std::move(*it));
    }
    deleted_.clear();
    return history::StepOutcome::Done();
}

history::StepOutcome SceneryDeleteStep::Redo()
{
    for (TScenery* entry : entries_)
        deleted_.push_back(library_.Detach(entry));
    entries_.clear();
    return history::StepOutcome::Done();
}

} // namespace scenery
