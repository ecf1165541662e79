// SPDX-License-Identifier: GPL-2.0-or-later
// Options > Check Garage with the archiver library: the window lists exactly what the
// garage holds wrong, with counts, and nothing changes.
#include "MainWindowPages.h"

#include "platform/ui/TForm.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <filesystem>

using namespace platform::ui;
using namespace apptest;
using testsupport::Choose;
using testsupport::Click;
using testsupport::Find;

namespace {

using CheckGarageTest = MainWindowPages;

TEST_F(CheckGarageTest, ReportsTheDamagedArchiveTheOrphanArchiveAndTheOrphanAir)
{
    prefix.WriteFile("FSFW/pilots/good.air", AirFile("Good"));
    prefix.WriteFile("FSFW/pilots/good.mdl", "GOOD-MODEL");
    prefix.WriteFile("FSFW/pilots/orphan.air", AirFile("Orphan"));
    prefix.WriteFile("FSFW/pilots/orphan.mdl", "ORPHAN-MODEL");
    prefix.MakeFolder("FSFW/texture");
    prefix.MakeFolder("FSFW/Garage");
    // The program is started with the archiver library. If the library cannot be loaded the
    // aircraft page is disabled, and the test is skipped rather than failed.
    Start("unlha32.dll");
    if (!Find<QWidget>(Program(), "AircraftSheet").isEnabled())
        GTEST_SKIP() << "libunlha32.so is not built";
    ShowPage("AircraftSheet");
    // Sending Good and Orphan to the garage makes good.lzh and orphan.lzh, the archives the check
    // then reads.
    Select("AircraftList1", "Good");
    Select("AircraftList1", "Orphan");
    Click(Program(), "AircraftBtn1");
    ASSERT_EQ(List("AircraftList2").Count(), 2);
    // Without its garage .air, orphan.lzh becomes an orphan archive. junk.lzh is no archive at all
    // and is paired by junk.air, and lonely.air has no archive: three archives, three .air files
    // and three findings.
    std::filesystem::remove(prefix.HostPath("FSFW/Garage/orphan.air"));
    prefix.WriteFile("FSFW/Garage/junk.lzh", "no archive at all");
    prefix.WriteFile("FSFW/Garage/junk.air", AirFile("Junk"));
    prefix.WriteFile("FSFW/Garage/lonely.air", AirFile("Lonely"));
    // Kept so the end of the test can show the check left good.lzh byte for byte.
    const std::string good = prefix.ReadFile("FSFW/Garage/good.lzh");

    seam.OnModal("GarageCheckDialog", [](TForm& d) {
        EXPECT_EQ(Find<QLabel>(d, "Summary").text().toStdString(),
                  "3 archives tested, 3 .air files. 3 findings.");
        const std::string text = Find<QPlainTextEdit>(d, "Findings").toPlainText().toStdString();
        EXPECT_NE(text.find("Damaged archives: 1\n    junk.lzh: "), std::string::npos) << text;
        EXPECT_NE(text.find("Archives without an .air file: 1\n    orphan.lzh\n"), std::string::npos) << text;
        EXPECT_NE(text.find(".air files without an archive: 1\n    lonely.air\n"), std::string::npos) << text;
        // This category must be listed even when its count is zero.
        EXPECT_NE(text.find("neither the model nor a texture of their aircraft: 0\n"), std::string::npos) << text;
        Click(d, "OkButton");
    });
    Choose(Program(), "CheckGarage1");
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/junk.lzh"), "no archive at all");
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/good.lzh"), good);
}

} // namespace
