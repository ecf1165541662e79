// SPDX-License-Identifier: GPL-2.0-or-later
#include "InstallerTestBed.h"
#include "aircraft/AirFileReader.h"
#include "installer/Installer.h"
#include "installer/InstallerMessages.h"
#include "installer/PanelAssignment.h"
#include "installer/Planner.h"
#include "panels/TFSPanels.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

using aircrafttest::RecordAir;
using installertest::Stored;

panels::TFSPanels SetOf(std::string_view lines)
{
    panels::TFSPanels set;
    set.Parse(lines);
    return set;
}

struct AssignCase {
    char from;
    const char* panel;
    char to;       // 0: nothing needed
    bool addEntry;
    const char* note;
};

TEST(PanelAssignmentTest, AnAircraftGetsTheCharacterOfItsPanelOrAFreeOne)
{
    const panels::TFSPanels set = SetOf("0\tCessna\tbuilt in\r\n6\tMyJet\tmine\r\n7\tOther\tx\r\n");
    const AssignCase cases[] = {
        {'6', "MYJET", 0, false, ""},
        {'0', "MYJET", '6', false,
         "The panel set has Cessna under the character 0, not MYJET: the aircraft will use 6, under which the set has "
         "MYJET."},
        {'x', "MYJET", '6', false,
         "The panel set has no panel under the character x: the aircraft will use 6, under which the set has MYJET."},
        {'6', "NEWJET", '8', true,
         "The panel set has MyJet under the character 6, not NEWJET: NEWJET is added under the free character 8, "
         "which the aircraft will use."},
        {'z', "NEWJET", '8', true,
         "The panel set has no panel under the character z: NEWJET is added under the free character 8, which the "
         "aircraft will use."},
    };
    for (const AssignCase& c : cases) {
        const auto assignment = AssignPanel(set, c.from, c.panel);
        if (!c.to) {
            EXPECT_FALSE(assignment.has_value()) << c.from;
            continue;
        }
        ASSERT_TRUE(assignment.has_value()) << c.from << c.panel;
        EXPECT_EQ(assignment->to, c.to) << c.from << c.panel;
        EXPECT_EQ(assignment->addEntry, c.addEntry) << c.from << c.panel;
        EXPECT_EQ(messages::English(assignment->note), c.note);
    }
}

class PanelInstallTest : public testing::Test, public installertest::InstallerTestBed {
protected:
    void SetUp() override
    {
        bed.prefix.WriteFile("FSFW/panels/panelset.fs6", "; panels\r\n6\tOther\tsomeone's\r\n");
        set.Load("C:\\FSFW");
        zip = Zip("jet.zip", {Stored("JET.AIR", RecordAir("Jet", '6')), Stored("JET.MDL", "m"),
                              Stored("panel/JET.PNL", "the jet's panel")});
    }

    panels::TFSPanels set;
    std::filesystem::path zip;
};

TEST_F(PanelInstallTest, ThePanelSetGetsAnEntryAndTheAircraftItsCharacter)
{
    const Plan plan = MakePlan({zip}, Targets(), nullptr, false, &set);
    const PlanRow& jet = Row(plan, "JET.AIR");
    ASSERT_TRUE(jet.panel.has_value());
    EXPECT_EQ(jet.panel->to, '7');

    const InstallResult result = Install(plan, nullptr);
    ASSERT_TRUE(result.outcome.IsDone()) << messages::English(result.outcome.Reason());
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/panels/JET.PNL"), "the jet's panel");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/panels/panelset.fs6"), "; panels\r\n6\tOther\tsomeone's\r\n7\tJET\tJet\r\n");
    EXPECT_EQ(aircraft::ReadAirFile(bed.prefix.ReadFile("FSFW/pilots/JET.AIR")).PanelChar, '7');
}

TEST_F(PanelInstallTest, APanelSetThatCannotBeSavedTakesTheWholeInstallBack)
{
    const auto before = bed.Snapshot();
    const Plan plan = MakePlan({zip}, Targets(), nullptr, false, &set);
    // Read-only, as Windows would not open it for writing.
    std::filesystem::permissions(bed.prefix.HostPath("FSFW/panels/panelset.fs6"), std::filesystem::perms::owner_read);
    const InstallResult result = Install(plan, nullptr);
    EXPECT_EQ(result.outcome.Reason().Id(), &InstallTakenBack);
    EXPECT_EQ(bed.Snapshot(), before);
    EXPECT_EQ(set.Entries.size(), 1u);
}

} // namespace
} // namespace installer
