// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One step of the undo history: what one button press did, able to reverse itself and
// to do itself again. A step works through the same model operations as the command
// it reverses, with their checks, and is all or nothing: when it cannot be done whole
// it changes nothing and says which file stands in the way.

#include "messages/Message.h"

#include <string>

namespace history {

struct StepOutcome {
    bool done = true;
    std::string blocking;     // when not done: the file in the way (or gone, or changed)
    messages::Message reason; // when not done: why, a sentence about that file

    static StepOutcome Done() { return {}; }
    // `why` is a text of history/StepMessages.h, %1 for the file.
    static StepOutcome Refused(std::string file, const messages::Text& why)
    {
        messages::Message reason(why, {file});
        return {false, std::move(file), std::move(reason)};
    }
};

// What a step works on, so that the steps of one kind can be dropped together (the
// scenery steps when the library is saved or reloaded).
enum class StepKind {
    Files,   // aircraft, situations, an aircraft's panel: the files on disk
    Scenery, // the scenery library in memory
};

class UndoStep {
public:
    virtual ~UndoStep() = default;

    // What the step did, for the menu: "Sleep of 3 Aircraft" (history/StepMessages.h).
    virtual messages::Message What() const = 0;
    virtual StepKind Kind() const { return StepKind::Files; }

    // Reverse the step, or do it again after it was reversed.
    virtual StepOutcome Undo() = 0;
    virtual StepOutcome Redo() = 0;
};

} // namespace history
