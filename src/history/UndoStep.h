// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One step of the undo history: what one button press did, able to reverse itself and
// to do itself again. A step works through the same model operations as the command
// it reverses, with their checks, and is all or nothing: when it cannot be done whole
// it changes nothing and says which file stands in the way.

#include <cstddef>
#include <string>

namespace history {

struct StepOutcome {
    bool done = true;
    std::string blocking; // when not done: the file in the way (or gone, or changed)
    std::string reason;   // when not done: why, in a few words

    static StepOutcome Done() { return {}; }
    static StepOutcome Refused(std::string file, std::string why) { return {false, std::move(file), std::move(why)}; }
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

    // What the step did, for the menu: "Sleep of 3 Aircraft".
    virtual std::string What() const = 0;
    virtual StepKind Kind() const { return StepKind::Files; }

    // Reverse the step, or do it again after it was reversed.
    virtual StepOutcome Undo() = 0;
    virtual StepOutcome Redo() = 0;
};

// "Aircraft" / "Situation": a count and a noun in the menu's words ("3 Aircraft",
// "1 Situation", "2 Situations").
std::string Counted(std::size_t count, const std::string& singular, const std::string& plural);

} // namespace history
