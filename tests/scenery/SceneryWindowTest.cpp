// SPDX-License-Identifier: GPL-2.0-or-later
// The Scenery page inside the program: the start, the File menu, the simulator switch
// and the close, each as the main window runs them.
#include "DialogSeamFixture.h"
#include "SampleLibrary.h"
#include "VisBytes.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "forms/AddonList.h"
#include "forms/WriterGuard.h"
#include "platform/Errors.h"
#include "platform/InstallationLock.h"
#include "scenery/TVis.h"
#include "session/TimedWriterWait.h"
#include "session/WriterLock.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

#include <unistd.h>

using namespace platform::ui;
using testsupport::Choose;
using testsupport::Click;
using testsupport::Find;
using testsupport::SampleLibrary;
using scenerytest::VisBytes;

namespace {

const std::string Osaka = "\x91\xe5\x8d\xe3 Osaka";
constexpr unsigned Question = MB_YESNO | MB_ICONQUESTION;
constexpr unsigned Warning = MB_YESNO | MB_ICONWARNING;
constexpr const char* LibPath = "C:\\FSFW\\scenery\\world.vis";
constexpr const char* LibFile = "FSFW/scenery/world.vis";

// A situation file: four bytes, then the title and its zero.
std::string Stn(const std::string& title)
{
    return std::string("\x10\x00\x02\x00", 4) + title + std::string(1, '\0');
}

class SceneryWindowTest : public testsupport::GuiTest {
protected:
    MainWindow& Start(bool saveOldList = true)
    {
        prefix.WriteFile(LibFile, SampleLibrary());
        WriteSettings("C:\\FSFW", "C:\\FSFW\\Garage", "C:\\Fltsim5", "C:\\Fltsim5\\garage", saveOldList);
        return StartProgram(testsupport::NoArchiver);
    }

    forms::AddonList& List(const char* name) { return Find<forms::AddonList>(Program(), name); }

    static std::vector<std::string> Rows(const forms::AddonList& list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list.Count(); ++i)
            rows.push_back(list.Strings(i));
        return rows;
    }

    static void Select(forms::AddonList& list, const std::string& title)
    {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Strings(i) == title) {
                list.SetSelected(i, true);
                return;
            }
        }
        ADD_FAILURE() << "no row " << title;
    }

    std::string Counts()
    {
        return Find<QLabel>(Program(), "ScnCount1").text().toStdString() + "/"
            + Find<QLabel>(Program(), "ScnCount2").text().toStdString();
    }

    // Deletes a sleeping area, which changes the library in memory.
    void DeleteSleeping(const std::string& title)
    {
        Select(List("SceneryList2"), title);
        seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
        Click(Program(), "SceneryBtn3");
    }
};

// The start fills the page from the FS95 library and takes "Save Deleted Scenery" from
// the settings.
TEST_F(SceneryWindowTest, StartLoadsTheLibraryWithTheStoredOldListOption)
{
    Start(false);
    EXPECT_EQ(Find<QPushButton>(Program(), "VisFileNameLabel").text().toStdString(), "WORLD.VIS");
    EXPECT_EQ(Counts(), "5/2");

    Select(List("SceneryList2"), "Hawaii");
    Click(Program(), "SceneryBtn2");
    Choose(Program(), "Save1");
    scenery::TVis saved;
    ASSERT_EQ(saved.Load(LibPath), scenery::TVis::LoadResult::Ok);
    EXPECT_TRUE(saved.OldList().empty());
    EXPECT_EQ(saved.Entries()[3]->GetState(), 1) << "Hawaii woke";
}

// A switch of simulator reloads the library from its file: asked first, a No drops the
// changes and brings deleted areas back; with nothing changed nothing is asked.
TEST_F(SceneryWindowTest, SimulatorSwitchAsksBeforeDroppingChanges)
{
    Start();
    DeleteSleeping("Hawaii");
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    Choose(Program(), "FS511");
    EXPECT_TRUE(Find<QAction>(Program(), "FS511").isChecked());
    EXPECT_EQ(Rows(List("SceneryList2")), (std::vector<std::string>{"Hawaii", Osaka}));
    EXPECT_EQ(Counts(), "5/2");

    Choose(Program(), "FSFW1"); // unchanged: no question
    EXPECT_EQ(Counts(), "5/2");

    DeleteSleeping("Hawaii");
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    Choose(Program(), "FS511");
    EXPECT_EQ(Rows(List("SceneryList2")), (std::vector<std::string>{Osaka}));
    EXPECT_EQ(Counts(), "5/1");
}

// A save that fails ends the command: the switch does not happen and the changes stay.
TEST_F(SceneryWindowTest, FailedSaveBeforeASwitchKeepsTheChanges)
{
    prefix.WriteFile("FSFW/pilots/fs95.stn", Stn("FS95 flight"));
    prefix.WriteFile("Fltsim5/pilots/fs5.stn", Stn("FS5 flight"));
    Start();
    DeleteSleeping("Hawaii");
    // The library's name now stands for a folder, so writing it must fail.
    std::filesystem::remove(prefix.HostPath(LibFile));
    prefix.MakeFolder(std::string(LibFile) + "/keep");
    std::string report;
    try {
        prefix.WriteFile("FSFW/scenery/probe.vis", SampleLibrary());
        scenery::TVis probe;
        probe.Load("C:\\FSFW\\scenery\\probe.vis");
        probe.SaveAs(LibPath);
    } catch (const platform::FileCreateError& error) {
        report = error.what();
    }
    ASSERT_NE(report.find("world.vis"), std::string::npos) << report;

    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    seam.Answer(report, "Orvik Manager", MB_OK | MB_ICONHAND, IDOK);
    Choose(Program(), "FS511");
    EXPECT_TRUE(Find<QAction>(Program(), "FSFW1").isChecked()) << "no switch";
    EXPECT_FALSE(Find<QAction>(Program(), "FS511").isChecked());
    EXPECT_EQ(Rows(List("SceneryList2")), std::vector<std::string>{Osaka}) << "the change stays";
    // No switch: the Situation page still reads the FS95 folders.
    Find<QTabWidget>(Program(), "KestroPageControl").setCurrentWidget(&Find<QWidget>(Program(), "StnSheet"));
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"FS95 flight"});
    // Still changed: the close asks again.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    EXPECT_TRUE(Program().close());
}

// Qt flips a checkable menu item before its handler runs; a switch that is abandoned
// must leave the marks on the simulator still in use, whichever item was chosen.
TEST_F(SceneryWindowTest, AbandonedSwitchKeepsTheMarksOnTheSimulatorInUse)
{
    Start();
    DeleteSleeping("Hawaii");
    // The library's name now stands for a folder, so the save before the switch fails.
    std::filesystem::remove(prefix.HostPath(LibFile));
    prefix.MakeFolder(std::string(LibFile) + "/keep");
    std::string report;
    try {
        prefix.WriteFile("FSFW/scenery/probe.vis", SampleLibrary());
        scenery::TVis probe;
        probe.Load("C:\\FSFW\\scenery\\probe.vis");
        probe.SaveAs(LibPath);
    } catch (const platform::FileCreateError& error) {
        report = error.what();
    }
    for (const char* chosen : {"FS511", "FSFW1"}) {
        SCOPED_TRACE(chosen);
        seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
        seam.Answer(report, "Orvik Manager", MB_OK | MB_ICONHAND, IDOK);
        Choose(Program(), chosen);
        EXPECT_TRUE(Find<QAction>(Program(), "FSFW1").isChecked());
        EXPECT_FALSE(Find<QAction>(Program(), "FS511").isChecked());
    }
    // A switch that happens moves the mark.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    Choose(Program(), "FS511");
    EXPECT_FALSE(Find<QAction>(Program(), "FSFW1").isChecked());
    EXPECT_TRUE(Find<QAction>(Program(), "FS511").isChecked());
}

TEST_F(SceneryWindowTest, CloseAsksOnlyWhenModifiedAndSavesOnYes)
{
    Start();
    EXPECT_TRUE(Program().close());
    EXPECT_TRUE(seam.Messages().empty());

    Select(List("SceneryList1"), "Chicago");
    Click(Program(), "SceneryBtn1");
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    EXPECT_TRUE(Program().close());
    EXPECT_EQ(prefix.ReadFile(LibFile), SampleLibrary());

    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    EXPECT_TRUE(Program().close());
    scenery::TVis saved;
    ASSERT_EQ(saved.Load(LibPath), scenery::TVis::LoadResult::Ok);
    EXPECT_EQ(saved.Entries()[1]->GetState(), 0);
}

// Another run is changing the simulator when the close saves the library: the save
// is refused as a failed save is, the window stays open with the changes, and the
// file is as the other run leaves it.
TEST_F(SceneryWindowTest, CloseWhileAnotherRunWritesKeepsTheWindowAndTheChanges)
{
    Start();
    Select(List("SceneryList1"), "Chicago");
    Click(Program(), "SceneryBtn1");
    platform::InstallationLock otherRun(session::WriterLock::FileFor("C:\\FSFW"));
    ASSERT_TRUE(otherRun.TryTake("orvik-manager set-apply Japan"));
    forms::WriterGuard::SetWaitLimit(std::chrono::milliseconds(50));

    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    seam.Answer("Another run of Orvik Manager (process " + std::to_string(getpid()) +
                    ": orvik-manager set-apply Japan) is changing this simulator. Nothing was changed; try again when "
                    "it has finished.",
                "Orvik Manager", MB_OK | MB_ICONHAND, IDOK);
    EXPECT_FALSE(Program().close());
    forms::WriterGuard::SetWaitLimit(session::TimedWriterWait::DefaultLimit);
    EXPECT_EQ(prefix.ReadFile(LibFile), SampleLibrary());

    otherRun.Release();
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    EXPECT_TRUE(Program().close());
    scenery::TVis saved;
    ASSERT_EQ(saved.Load(LibPath), scenery::TVis::LoadResult::Ok);
    EXPECT_EQ(saved.Entries()[1]->GetState(), 0) << "the change was kept for the next save";
}

// Open reads the chosen library at once, whichever page is on show.
TEST_F(SceneryWindowTest, OpenFillsTheSceneryListsFromAnyPage)
{
    prefix.WriteFile("FSFW/scenery/other.vis", VisBytes::Canonical("", "", "", VisBytes::Record(0, 0, "", "Other"), ""));
    Start();
    Find<QTabWidget>(Program(), "KestroPageControl").setCurrentWidget(&Find<QWidget>(Program(), "TabSheet2"));
    seam.OnFileDialog("OpenDialog1", "C:\\FSFW\\scenery\\other.vis");
    Choose(Program(), "OpenO1");
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    EXPECT_EQ(seam.FileDialogs()[0].initialDir, "C:\\FSFW\\scenery\\");
    EXPECT_EQ(Rows(List("SceneryList2")), std::vector<std::string>{"Other"});
    EXPECT_EQ(Find<QPushButton>(Program(), "VisFileNameLabel").text().toStdString(), "OTHER.VIS");
}

} // namespace
