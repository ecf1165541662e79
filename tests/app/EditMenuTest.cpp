// SPDX-License-Identifier: GPL-2.0-or-later
// Edit > Undo and Redo as the user meets them: one step per button press of any page,
// named in the menu, refused with the file in the way, forgotten on a switch of simulator.
#include "MainWindowPages.h"

#include "SampleLibrary.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

using namespace platform::ui;
using namespace apptest;
using testsupport::Choose;
using testsupport::Click;
using testsupport::Find;

namespace {

class EditMenuTest : public MainWindowPages {
protected:
    std::string UndoText() { return Find<QAction>(Program(), "Undo1").text().toStdString(); }
    std::string RedoText() { return Find<QAction>(Program(), "Redo1").text().toStdString(); }
    bool CanUndo() { return Find<QAction>(Program(), "Undo1").isEnabled(); }
};

TEST_F(EditMenuTest, SitsBetweenFileAndOptionsWithItsShortcuts)
{
    Start();
    std::vector<std::string> menus;
    for (const QAction* menu : Program().menuBar()->actions())
        menus.push_back(menu->text().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"File(&F)", "Edit(&E)", "Options(&O)", "Help(&H)"}));
    EXPECT_EQ(Find<QAction>(Program(), "Undo1").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Find<QAction>(Program(), "Redo1").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(UndoText(), "Undo");
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Find<QAction>(Program(), "Redo1").isEnabled());
}

TEST_F(EditMenuTest, UndoesAndRedoesOneButtonPressAtATimeAndRefusesWhatStandsInTheWay)
{
    prefix.WriteFile("FSFW/pilots/a.stn", Stn("Alpha"));
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("Bravo"));
    prefix.WriteFile("FSFW/pilots/c.stn", Stn("Charlie"));
    prefix.MakeFolder("FSFW/Garage");
    Start();
    ShowPage("StnSheet");
    Select("StnList1", "Alpha");
    Select("StnList1", "Bravo");
    Click(Program(), "StnBtn1");
    Select("StnList1", "Charlie");
    Click(Program(), "StnBtn1");
    EXPECT_EQ(UndoText(), "Undo Sleep of 1 Situation");

    Choose(Program(), "Undo1");
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"Charlie"});
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/c.stn"));
    EXPECT_EQ(UndoText(), "Undo Sleep of 2 Situations");
    EXPECT_EQ(RedoText(), "Redo Sleep of 1 Situation");
    Choose(Program(), "Undo1");
    EXPECT_EQ(Rows(List("StnList1")), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    EXPECT_FALSE(CanUndo());

    Choose(Program(), "Redo1");
    EXPECT_EQ(Rows(List("StnList2")), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/a.stn"));

    // Another program put a file where the undo would move one: it says so, changes
    // nothing and keeps the step.
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("Another Bravo"));
    seam.Answer("Cannot Undo Sleep of 2 Situations: C:\\FSFW\\pilots\\b.stn stands in the way.",
                ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    Choose(Program(), "Undo1");
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/a.stn"));
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/b.stn"), Stn("Bravo"));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/b.stn"), Stn("Another Bravo"));
    EXPECT_EQ(UndoText(), "Undo Sleep of 2 Situations");
}

// A delete goes to the trash; its undo puts every file back byte for byte and lists
// the aircraft again.
TEST_F(EditMenuTest, DeletedAircraftComesBackFromTheTrash)
{
    const std::string air = AirFile("Piper Cub");
    prefix.WriteFile("FSFW/pilots/cub.air", air);
    prefix.WriteFile("FSFW/pilots/cub.mdl", "model bytes");
    prefix.WriteFile("FSFW/texture/cub.raf", "texture bytes");
    prefix.MakeFolder("FSFW/Garage");
    Start();
    ShowPage("AircraftSheet");
    Select("AircraftList1", "Piper Cub");
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    Click(Program(), "AircraftBtn3");
    EXPECT_TRUE(Rows(List("AircraftList1")).empty());
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/cub.air"));
    EXPECT_EQ(UndoText(), "Undo Delete of 1 Aircraft");

    Choose(Program(), "Undo1");
    EXPECT_EQ(Rows(List("AircraftList1")), std::vector<std::string>{"Piper Cub"});
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/cub.air"), air);
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/cub.mdl"), "model bytes");
    EXPECT_EQ(prefix.ReadFile("FSFW/texture/cub.raf"), "texture bytes");
}

// The steps name files of the simulator in use; after a switch none of them is offered.
TEST_F(EditMenuTest, SwitchOfSimulatorClearsTheHistory)
{
    prefix.WriteFile("FSFW/pilots/a.stn", Stn("Alpha"));
    prefix.MakeFolder("FSFW/Garage");
    prefix.WriteFile("FSFW/scenery/world.vis", testsupport::SampleLibrary());
    Start();
    ShowPage("StnSheet");
    Select("StnList1", "Alpha");
    Click(Program(), "StnBtn1");
    ASSERT_TRUE(CanUndo());
    Choose(Program(), "FS511");
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(UndoText(), "Undo");
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/a.stn"));
}

// Scenery steps live as long as the library in memory: the Scenery page shows their
// undo at once, and a save forgets them.
TEST_F(EditMenuTest, SceneryUndoShowsOnThePageAndEndsWithTheSave)
{
    prefix.WriteFile("FSFW/scenery/world.vis", testsupport::SampleLibrary());
    Start();
    Select("SceneryList1", "Chicago");
    Click(Program(), "SceneryBtn1");
    ASSERT_EQ(UndoText(), "Undo Sleep of 1 Scenery Area");
    Choose(Program(), "Undo1");
    EXPECT_EQ(Rows(List("SceneryList1")).front(), "Chicago");
    Choose(Program(), "Redo1");
    EXPECT_EQ(Rows(List("SceneryList1")).front(), "Default Scenery");
    Choose(Program(), "Save1");
    EXPECT_FALSE(CanUndo());
}

} // namespace
