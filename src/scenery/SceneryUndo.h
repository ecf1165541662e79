// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The undo steps of the Scenery page, on the library in memory: a sleep or wake of
// areas (reversed by giving each its state byte back, so default scenery is default
// again) and a delete (reversed by putting the entries back at their places in the
// file order). They hold the library's entries, so the history drops them once the
// library is saved or reloaded.

#include "history/UndoStep.h"
#include "scenery/TVis.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace scenery {

class SceneryStateStep : public history::UndoStep {
public:
    // Made right after the areas changed state; `before` holds each area with the
    // state byte it had.
    SceneryStateStep(std::vector<std::pair<TScenery*, std::uint8_t>> before, bool slept);

    messages::Message What() const override;
    history::StepKind Kind() const override { return history::StepKind::Scenery; }
    history::StepOutcome Undo() override;
    history::StepOutcome Redo() override;

private:
    std::vector<std::pair<TScenery*, std::uint8_t>> before_;
    std::vector<std::uint8_t> after_;
    bool slept_;
};

class SceneryDeleteStep : public history::UndoStep {
public:
    // Made right after the entries were detached from the library, in the order
    // detached.
    SceneryDeleteStep(TVis& library, std::vector<TVis::Detached> deleted);

    messages::Message What() const override;
    history::StepKind Kind() const override { return history::StepKind::Scenery; }
    history::StepOutcome Undo() override;
    history::StepOutcome Redo() override;

private:
    TVis& library_;
    std::vector<TVis::Detached> deleted_;
    std::vector<TScenery*> entries_; // the same entries, while they are in the library again
    std::size_t count_;
};

} // namespace scenery
