// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page on the sample simulators that make-sample-sim writes, with the
// real archiver library.
#include "AircraftTestBed.h"
#include "DialogSeamFixture.h"
#include "Widgets.h"
#include "aircraft/AircraftCatalogue.h"
#include "aircraft/forms/AircraftPage.h"
#include "forms/LoadingStatusWindow.h"
#include "panels/TFSPanels.h"
#include "panels/forms/TChangePanelDialog.h"
#include "history/UndoHistory.h"
#include "session/Session.h"

#include <QLabel>

#include <memory>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

using aircraft::TAircraft;
using namespace platform::ui;

namespace {

// Each test writes the sample simulators into the prefix and shows the Aircraft page over them,
// using the real archiver library.
class SampleSimulatorAircraftTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so host and the prefix are ready before anything below uses
        // them.
        GuiTest::SetUp();
        archiver::UnlhaLibrary* real = aircrafttest::RealArchiver();
        // A skip in SetUp also skips the test body, so the body never meets a null page.
        if (!real)
            GTEST_SKIP() << "libunlha32.so is not built yet";
        // The catalogue keeps a reference to the archiver, so it lives in a unique_ptr built only
        // once the library is known to exist.
        catalogue = std::make_unique<aircraft::AircraftCatalogue>(*real);
        status = new forms::LoadingStatusWindow(&host);
        changePanel = new TChangePanelDialog(&host);
        // The page takes references to session, history, catalogue and panelSet. These are
        // declared before host, so host and the page it owns are destroyed first.
        page = new AircraftPage(*catalogue, session, *status, panelSet, *changePanel, history, &host);
        // Both the program and the root are quoted for paths with spaces. Output is thrown away,
        // so only the exit code is checked.
        const std::string command =
            std::string("\"") + SAMPLE_SIM_EXE + "\" \"" + prefix.Root().string() + "\" >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Shows the page on the simulator `sim` with the garage `garage`.
    void Fill(const std::string& sim, const std::string& garage)
    {
        // The given simulator and garage folders are stored, with the default FS5 folders beside
        // them, and Fs95 is then selected. MarkStale comes before Refresh so the page reads the
        // disk again.
        session.StorePreferences({{sim, garage}, session::Session::DefaultFolders(session::Simulator::Fs5), true});
        session.Select(session::Simulator::Fs95);
        page->MarkStale();
        page->Refresh();
    }

    // Both lists are found by object name, so a renamed widget fails the lookup rather than the
    // test's checks.
    forms::AddonList& List1() const { return testsupport::Find<forms::AddonList>(*page, "AircraftList1"); }
    forms::AddonList& List2() const { return testsupport::Find<forms::AddonList>(*page, "AircraftList2"); }
    void Click(const char* button) const { testsupport::Click(*page, button); }

    // A linear search on TAircraft::Name that returns -1 when the name is absent. The tests assert
    // on -1 only where a missing row would matter.
    static int RowOf(const forms::AddonList& list, const std::string& name)
    {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.ObjectAs<TAircraft>(i)->Name == name)
                return i;
        }
        return -1;
    }

    // The text of both count labels joined by a slash, first list then second: "9/2" means nine
    // aircraft in the first list and two in the second.
    std::string Counts() const
    {
        return testsupport::Find<QLabel>(*page, "AirCount1").text().toStdString() + "/"
            + testsupport::Find<QLabel>(*page, "AirCount2").text().toStdString();
    }

    // The aircraft's files in the simulator, by name, with their contents.
    std::map<std::string, std::string> FilesOf(const std::string& sim, const std::string& name) const
    {
        // Keys such as "texture/BIZJET.raf" hold folder and file, so comparing two maps compares
        // names and contents together.
        std::map<std::string, std::string> files;
        for (const char* folder : {"pilots", "texture"}) {
            for (const auto& entry : std::filesystem::directory_iterator(prefix.HostPath(sim + "/" + folder))) {
                const std::string file = entry.path().filename().string();
                // The test is for a prefix at position 0, and it is case-sensitive. The added dot
                // keeps "BIZJET" from matching a longer name such as "BIZJET2.mdl".
                if (file.rfind(name + ".", 0) == 0)
                    files[std::string(folder) + "/" + file] = prefix.ReadFile(sim + "/" + folder + "/" + file);
            }
        }
        return files;
    }

    bool ArchiveTestsClean(const std::string& relative) const
    {
        // lhasa t checks every member's CRC on its own, independently of the library under test.
        // The path is single-quoted for the shell.
        const std::string command = "lhasa t '" + prefix.HostPath(relative).string() + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    session::Session session;
    history::UndoHistory history;
    std::unique_ptr<aircraft::AircraftCatalogue> catalogue;
    panels::TFSPanels panelSet;
    QWidget host;
    // All three are created in SetUp with host as parent, so Qt deletes them with host.
    forms::LoadingStatusWindow* status = nullptr; // owned by host
    TChangePanelDialog* changePanel = nullptr;    // owned by host
    AircraftPage* page = nullptr;                 // owned by host
};

TEST_F(SampleSimulatorAircraftTest, Fs95AircraftSleepWakeAndAreDeleted)
{
    Fill("C:\\FSFW", "C:\\FSFW\\Garage");
    // The sample simulator starts with nine aircraft in the first list and two in the second.
    EXPECT_EQ(Counts(), "9/2");
    const int bizjet = RowOf(List1(), "BIZJET");
    ASSERT_NE(bizjet, -1);
    EXPECT_EQ(List1().Strings(bizjet), "Talven Business Jet");
    EXPECT_EQ(List1().ObjectAs<TAircraft>(bizjet)->PanelChar, '2');
    const auto before = FilesOf("FSFW", "BIZJET");
    ASSERT_EQ(before.size(), 5u); // air, model and three textures

    List1().SetSelected(bizjet, true);
    Click("AircraftBtn1");
    // One aircraft moves from the first list to the second.
    EXPECT_EQ(Counts(), "8/3");
    EXPECT_TRUE(FilesOf("FSFW", "BIZJET").empty());
    // The archive the page wrote must pass the independent lhasa test.
    EXPECT_TRUE(ArchiveTestsClean("FSFW/Garage/BIZJET.lzh"));

    List2().SetSelected(RowOf(List2(), "BIZJET"), true);
    Click("AircraftBtn2");
    EXPECT_EQ(Counts(), "9/2");
    // Waking the aircraft restores the very same files, names and contents, that it had before it
    // slept.
    EXPECT_EQ(FilesOf("FSFW", "BIZJET"), before);
    // The archive is removed after a successful wake.
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/BIZJET.lzh"));

    // An aircraft the sample put to sleep wakes with its model and textures.
    List2().SetSelected(RowOf(List2(), "nightjet"), true);
    Click("AircraftBtn2");
    // nightjet, asleep in the sample from the start, brings a model and three textures: four files
    // once awake.
    EXPECT_EQ(Counts(), "10/1");
    EXPECT_EQ(FilesOf("FSFW", "nightjet").size(), 4u);

    List1().SetSelected(RowOf(List1(), "glider"), true);
    // The confirmation is answered Yes ahead of time, so the delete goes ahead without a real
    // dialog.
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    Click("AircraftBtn3");
    EXPECT_EQ(Counts(), "9/1");
    EXPECT_TRUE(FilesOf("FSFW", "glider").empty());
}

TEST_F(SampleSimulatorAircraftTest, Fs5AircraftWithoutTexturesSleepsAndWakes)
{
    // The FS5 sample uses a lower-case "garage" folder.
    Fill("C:\\Fltsim5", "C:\\Fltsim5\\garage");
    EXPECT_EQ(Counts(), "4/1");
    const int row = RowOf(List1(), "fs5long");
    ASSERT_NE(row, -1);
    const TAircraft* a = List1().ObjectAs<TAircraft>(row);
    EXPECT_TRUE(a->IsFS5);
    EXPECT_EQ(a->Title, "FS5 Long Range Transport Mk.II");
    // A simulator without textures for this aircraft, so the map holds only its pilots files.
    const auto before = FilesOf("Fltsim5", "fs5long");

    List1().SetSelected(row, true);
    Click("AircraftBtn1");
    // The round trip below must give back the same files as the snapshot in before.
    EXPECT_EQ(Counts(), "3/2");
    EXPECT_TRUE(ArchiveTestsClean("Fltsim5/garage/fs5long.lzh"));
    List2().SetSelected(RowOf(List2(), "fs5long"), true);
    Click("AircraftBtn2");
    EXPECT_EQ(Counts(), "4/1");
    EXPECT_EQ(FilesOf("Fltsim5", "fs5long"), before);
}

} // namespace
