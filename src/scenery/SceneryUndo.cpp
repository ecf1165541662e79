// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/SceneryUndo.h"

#include "history/StepMessages.h"

namespace scenery {

namespace {

// With states null each area gets back the byte stored beside it; otherwise it gets the byte at
// the same index of states, which must be as long as areas. Each write marks the owner modified,
// so the restored states go out with the next save.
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
    // Read now, right after the change, so Redo can repeat it: an area slept from 3 has before 3
    // and after 0, and Undo gives it 3 back.
    for (const auto& [area, state] : before_)
        after_.push_back(area->State);
}

messages::Message SceneryStateStep::What() const
{
    return messages::Message::Counted(slept_ ? history::texts::SceneryAreasSlept : history::texts::SceneryAreasWoken,
                                      static_cast<long long>(before_.size()));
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

messages::Message SceneryDeleteStep::What() const
{
    return messages::Message::Counted(history::texts::SceneryAreasDeleted, static_cast<long long>(count_));
}

history::StepOutcome SceneryDeleteStep::Undo()
{
    // The last detached goes back first, so each finds the list as it was when it left.
    entries_.clear();
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        // Inserting at the front while walking backwards keeps entries_ in detach order, so Redo
        // detaches them in the original order and gets the same indices.
        entries_.insert(entries_.begin(), it->entry.get());
        library_.Reattach(std::move(*it));
    }
    deleted_.clear();
    return history::StepOutcome::Done();
}

history::StepOutcome SceneryDeleteStep::Redo()
{
    // Before any Undo entries_ is empty, so nothing is detached.
    for (TScenery* entry : entries_)
        deleted_.push_back(library_.Detach(entry));
    entries_.clear();
    return history::StepOutcome::Done();
}

} // namespace scenery
