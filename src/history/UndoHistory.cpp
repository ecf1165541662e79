// SPDX-License-Identifier: GPL-2.0-or-later
#include "history/UndoHistory.h"

#include <algorithm>

namespace history {

void UndoHistory::Record(std::unique_ptr<UndoStep> step)
{
    // Recording a step drops the redo list, and the watcher is told only after both lists are
    // settled.
    done_.push_back(std::move(step));
    undone_.clear();
    Changed();
}

messages::Message UndoHistory::UndoWhat() const
{
    // An empty Message stands for "nothing to undo", and the menu can test for that.
    return done_.empty() ? messages::Message() : done_.back()->What();
}

messages::Message UndoHistory::RedoWhat() const
{
    return undone_.empty() ? messages::Message() : undone_.back()->What();
}

std::string UndoHistory::UndoText() const
{
    return done_.empty() ? "Undo" : "Undo " + messages::English(UndoWhat());
}

std::string UndoHistory::RedoText() const
{
    return undone_.empty() ? "Redo" : "Redo " + messages::English(RedoWhat());
}

StepOutcome UndoHistory::Undo()
{
    if (done_.empty())
        return StepOutcome::Done();
    // The step is asked first; it moves to the other list only if it reports done, so a refusal
    // changes nothing and tells no watcher.
    StepOutcome outcome = done_.back()->Undo();
    if (outcome.done) {
        undone_.push_back(std::move(done_.back()));
        done_.pop_back();
        Changed();
    }
    return outcome;
}

StepOutcome UndoHistory::Redo()
{
    if (undone_.empty())
        return StepOutcome::Done();
    StepOutcome outcome = undone_.back()->Redo();
    if (outcome.done) {
        done_.push_back(std::move(undone_.back()));
        undone_.pop_back();
        Changed();
    }
    return outcome;
}

void UndoHistory::Clear()
{
    // Watchers are told even when both lists were already empty.
    done_.clear();
    undone_.clear();
    Changed();
}

void UndoHistory::Drop(StepKind kind)
{
    const auto ofKind = [kind](const std::unique_ptr<UndoStep>& step) { return step->Kind() == kind; };
    // Steps of other kinds keep their order in both lists, and the watcher is told even when
    // nothing matched.
    std::erase_if(done_, ofKind);
    std::erase_if(undone_, ofKind);
    Changed();
}

} // namespace history
