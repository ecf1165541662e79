// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The undo and redo history of a session: the steps done, the last on top, and the
// steps undone, ready to be done again. A new step clears what was undone. A step
// that cannot be undone (or redone) leaves the history as it was.

#include "history/UndoStep.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace history {

class UndoHistory {
public:
    // Called after every change of the history (a step recorded, undone, redone or
    // dropped), so that a menu can name the next step; one watcher at a time.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

    // A step just done by a command; what was undone before can no longer be redone.
    void Record(std::unique_ptr<UndoStep> step);

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // What the next undo (redo) would reverse (do again); empty when there is none.
    messages::Message UndoWhat() const;
    messages::Message RedoWhat() const;
    // In English, for logs and tests: "Undo Sleep of 3 Aircraft", or "Undo" when there
    // is nothing to undo.
    std::string UndoText() const;
    std::string RedoText() const;

    // Undoes the last step done (redoes the last undone). On success it moves to the
    // other list; a refusal leaves both as they were. Nothing to do is a success.
    StepOutcome Undo();
    StepOutcome Redo();

    // Forgets every step (a switch of simulator), or those of one kind (the scenery
    // steps, once the library was saved or reloaded and its entries are no longer those
    // the steps hold).
    void Clear();
    void Drop(StepKind kind);

private:
    void Changed() const
    {
        if (changed_)
            changed_();
    }

    std::function<void()> changed_;
    std::vector<std::unique_ptr<UndoStep>> done_;
    std::vector<std::unique_ptr<UndoStep>> undone_;
};

} // namespace history
