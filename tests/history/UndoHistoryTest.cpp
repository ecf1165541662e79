// SPDX-License-Identifier: GPL-2.0-or-later
// The undo history: the order of steps, the texts of the menu, and a refusal that
// leaves everything as it was.
#include "history/UndoHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace history;

namespace {

// The test's own texts: a step named as given, and a reason about a file.
constexpr messages::Text Named{"Test", "%1", nullptr};
// %1 is filled with the path of the file that blocks the step.
constexpr messages::Text InTheWay{"Test", "%1 is in the way.", nullptr};

// A step that writes what it does into a log, and refuses while `blocked` is set.
struct LoggedStep : UndoStep {
    LoggedStep(std::string name, std::vector<std::string>& log, StepKind kind = StepKind::Files)
        : name_(std::move(name)), log_(log), kind_(kind)
    {
    }
    messages::Message What() const override { return messages::Message(Named, {name_}); }
    StepKind Kind() const override { return kind_; }
    StepOutcome Undo() override { return Do("undo "); }
    StepOutcome Redo() override { return Do("redo "); }
    bool blocked = false;

private:
    StepOutcome Do(const std::string& verb)
    {
        // The refusal comes before the log entry, so a refused step leaves no trace in the log.
        if (blocked)
            return StepOutcome::Refused("C:\\FSFW\\pilots\\" + name_, InTheWay);
        log_.push_back(verb + name_);
        return StepOutcome::Done();
    }
    std::string name_;
    // A reference: the log must outlive every step, and the steps are owned by the history.
    std::vector<std::string>& log_;
    StepKind kind_;
};

TEST(UndoHistoryTest, UndoAndRedoGoOneStepAtATimeAndANewStepClearsRedo)
{
    std::vector<std::string> log;
    UndoHistory history;
    EXPECT_EQ(history.UndoText(), "Undo");
    // With an empty history, Undo reports done and the menu text is plain "Undo".
    EXPECT_TRUE(history.Undo().done) << "nothing to undo is no failure";
    history.Record(std::make_unique<LoggedStep>("Sleep of 3 Aircraft", log));
    history.Record(std::make_unique<LoggedStep>("Wake of 1 Situation", log));
    EXPECT_EQ(history.UndoText(), "Undo Wake of 1 Situation");

    EXPECT_TRUE(history.Undo().done);
    EXPECT_EQ(history.UndoText(), "Undo Sleep of 3 Aircraft");
    EXPECT_EQ(history.RedoText(), "Redo Wake of 1 Situation");
    EXPECT_TRUE(history.Undo().done);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.Redo().done);
    // Undo took the steps newest first and Redo brought back the one undone last. Wake stays
    // waiting for a redo.
    EXPECT_EQ(log, (std::vector<std::string>{"undo Wake of 1 Situation", "undo Sleep of 3 Aircraft",
                                             "redo Sleep of 3 Aircraft"}));

    history.Record(std::make_unique<LoggedStep>("Delete of 2 Aircraft", log));
    EXPECT_FALSE(history.CanRedo()) << "the undone wake cannot come back after a new step";
}

TEST(UndoHistoryTest, AStepThatCannotBeUndoneNamesTheFileAndLeavesTheHistory)
{
    std::vector<std::string> log;
    UndoHistory history;
    auto step = std::make_unique<LoggedStep>("b737.air", log);
    // A raw pointer is kept so the test can block the step after the history has taken ownership
    // of it.
    LoggedStep* blocked = step.get();
    history.Record(std::move(step));
    blocked->blocked = true;

    const StepOutcome outcome = history.Undo();
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.blocking, "C:\\FSFW\\pilots\\b737.air");
    EXPECT_EQ(messages::English(outcome.reason), "C:\\FSFW\\pilots\\b737.air is in the way.");
    EXPECT_TRUE(history.CanUndo());
    // The refusal leaves the step on the undo side and puts nothing on the redo side.
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoText(), "Undo b737.air");

    blocked->blocked = false;
    EXPECT_TRUE(history.Undo().done) << "once the way is clear it can be undone";
}

TEST(UndoHistoryTest, DropForgetsTheStepsOfOneKindOnlyAndClearForgetsAll)
{
    std::vector<std::string> log;
    UndoHistory history;
    history.Record(std::make_unique<LoggedStep>("a", log));
    history.Record(std::make_unique<LoggedStep>("s1", log, StepKind::Scenery));
    history.Record(std::make_unique<LoggedStep>("s2", log, StepKind::Scenery));
    history.Undo(); // s2 waits for a redo
    // Drop removes s1 from the undo side and s2 from the redo side, leaving "a".
    history.Drop(StepKind::Scenery);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoText(), "Undo a");
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(log, std::vector<std::string>{"undo s2"}) << "dropping runs nothing";
}

} // namespace

namespace {

// The watcher (the Edit menu) hears of every change of what it names, and only of those:
// a refusal leaves the texts as they were.
TEST(UndoHistoryTest, TheWatcherHearsOfEveryChangeButARefusal)
{
    std::vector<std::string> log;
    UndoHistory history;
    std::vector<std::string> heard;
    history.OnChange([&] { heard.push_back(history.UndoText() + " / " + history.RedoText()); });
    history.Record(std::make_unique<LoggedStep>("Sleep of 1 Aircraft", log));
    auto blocked = std::make_unique<LoggedStep>("Wake of 1 Aircraft", log);
    LoggedStep& wake = *blocked;
    history.Record(std::move(blocked));
    wake.blocked = true;
    EXPECT_FALSE(history.Undo().done);
    wake.blocked = false;
    EXPECT_TRUE(history.Undo().done);
    EXPECT_TRUE(history.Redo().done);
    history.Drop(StepKind::Scenery);
    history.Clear();
    // The refused undo adds nothing. The fifth entry comes from Drop, which is heard even with no
    // scenery step to remove, and Clear empties both texts.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "Undo Sleep of 1 Aircraft / Redo",
                         "Undo Wake of 1 Aircraft / Redo",
                         "Undo Sleep of 1 Aircraft / Redo Wake of 1 Aircraft",
                         "Undo Wake of 1 Aircraft / Redo",
                         "Undo Wake of 1 Aircraft / Redo",
                         "Undo / Redo",
                     }));
}

} // namespace
