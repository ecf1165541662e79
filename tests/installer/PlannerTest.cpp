// SPDX-License-Identifier: GPL-2.0-or-later
#include "InstallerTestBed.h"
#include "installer/InstallerMessages.h"
#include "installer/Planner.h"
#include "installer/Source.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

using aircrafttest::RecordAir;
using installertest::Stn;
using installertest::Stored;

class PlannerTest : public testing::Test, public installertest::InstallerTestBed {
protected:
    Plan MakeOf(const std::filesystem::path& source, bool asleep = false)
    {
        return MakePlan({source}, Targets(), nullptr, asleep);
    }
};

struct Expected {
    const char* member;
    RowKind kind;
    FileStatus status;
    const char* title;
    const char* note; // English; "" for none
    bool ticked;
};

TEST_F(PlannerTest, EachAddOnGetsTheStatusOfWhatIsThere)
{
    bed.prefix.WriteFile("FSFW/pilots/SAME.STN", Stn("Same flight"));
    bed.prefix.WriteFile("FSFW/pilots/upd.air", RecordAir("Update", 'U'));
    bed.prefix.WriteFile("FSFW/pilots/OTHER.AIR", RecordAir("Theirs"));
    bed.prefix.WriteFile("Garage/SLEEPY.STN", Stn("Asleep"));
    bed.prefix.WriteFile("FSFW/panels/cockpit.pnl", "old panel");
    const auto zip = Zip("mixed.zip", {
        Stored("new/pilots/NEW.AIR", RecordAir("Brand New")),
        Stored("new/texture/NEW.RAF", "texture"),
        Stored("new/pilots/new.mdl", "model"),
        Stored("SAME.STN", Stn("Same flight")),
        Stored("UPD.AIR", RecordAir("Update", 'V')),
        Stored("OTHER.AIR", RecordAir("Mine")),
        Stored("SLEEPY.STN", Stn("Awake now")),
        Stored("COCKPIT.PNL", "new panel"),
        Stored("README.TXT", "read me"),
        Stored("scenery/AREA.BGL", "bgl"),
        Stored("scenery/AREA.DAT", "companion"),
        Stored("LONE.MDL", "model without aircraft"),
        Stored("LOGO.BMP", "picture"),
    });

    const Plan plan = MakeOf(zip);
    const Expected expected[] = {
        {"new/pilots/NEW.AIR", RowKind::Aircraft, FileStatus::New, "Brand New", "", true},
        {"SAME.STN", RowKind::Situation, FileStatus::Same, "Same flight", "", true},
        {"UPD.AIR", RowKind::Aircraft, FileStatus::Differs, "Update",
         "UPD.AIR differs from the installed file; tick the row to replace it (the old file goes to the trash).", true},
        {"OTHER.AIR", RowKind::Aircraft, FileStatus::Clash, "Mine",
         "OTHER.AIR belongs to another add-on, Theirs; tick the row to install over it.", true},
        {"SLEEPY.STN", RowKind::Situation, FileStatus::Clash, "Awake now",
         "SLEEPY.STN is the name of the sleeping add-on Asleep; tick the row to install over it.", true},
        {"COCKPIT.PNL", RowKind::Panel, FileStatus::Differs, "COCKPIT.PNL",
         "COCKPIT.PNL differs from the installed file; tick the row to replace it (the old file goes to the trash).",
         true},
        {"README.TXT", RowKind::Document, FileStatus::New, "README.TXT", "A document: copied only when ticked.", false},
        {"scenery/AREA.BGL", RowKind::Scenery, FileStatus::NotInstalled, "scenery",
         "Scenery is not installed: adding an area needs a library entry whose area text this program does not "
         "write.",
         false},
        {"LONE.MDL", RowKind::Other, FileStatus::NotInstalled, "LONE.MDL",
         "Not installed: no \".air\" file of this name comes with it.", false},
        {"LOGO.BMP", RowKind::Other, FileStatus::NotInstalled, "LOGO.BMP",
         "Not installed: no add-on this program knows uses this file.", false},
    };
    ASSERT_EQ(plan.rows.size(), std::size(expected));
    for (const Expected& e : expected) {
        const PlanRow& row = Row(plan, e.member);
        EXPECT_EQ(row.kind, e.kind) << e.member;
        EXPECT_EQ(row.status, e.status) << e.member;
        EXPECT_EQ(row.title, e.title) << e.member;
        EXPECT_EQ(row.note.Empty() ? "" : messages::English(row.note), e.note) << e.member;
        EXPECT_EQ(row.ticked, e.ticked) << e.member;
    }
    EXPECT_TRUE(plan.refusals.empty());

    // The aircraft's files, wherever they sat, go to its folders.
    const PlanRow& aircraft = Row(plan, "new/pilots/NEW.AIR");
    ASSERT_EQ(aircraft.files.size(), 3u);
    EXPECT_EQ(aircraft.files[1].member, "new/texture/NEW.RAF");
    EXPECT_EQ(aircraft.files[1].folder, "C:\\FSFW\\texture");
    EXPECT_EQ(aircraft.files[2].folder, "C:\\FSFW\\pilots");
    EXPECT_EQ(Row(plan, "scenery/AREA.BGL").files.size(), 2u);

    // Differs and clashes go only when replacing is allowed.
    PlanRow update = Row(plan, "UPD.AIR");
    EXPECT_TRUE(update.Blocked());
    update.replace = true;
    EXPECT_TRUE(update.Goes());
}

TEST_F(PlannerTest, HostileMembersAreRefusedEachWithItsReason)
{
    const auto zip = Zip("hostile.zip", {
        Stored("../EVIL.AIR", "x"),
        Stored("/etc/EVIL.STN", "x"),
        Stored("C:\\FSFW\\EVIL.STN", "x"),
        Stored("pilots/CON.AIR", "x"),
        {"LINK.AIR", "/etc/passwd", 0, 0, 0120777, -1},
        Stored("GOOD.STN", Stn("Good")),
    });
    const Plan plan = MakeOf(zip);
    std::vector<std::string> refusals;
    for (const messages::Message& refusal : plan.refusals)
        refusals.push_back(messages::English(refusal));
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            "../EVIL.AIR is refused: its name leads out of its folder with \"..\".",
                            "/etc/EVIL.STN is refused: its name is an absolute path.",
                            "C:/FSFW/EVIL.STN is refused: its name holds a drive letter.",
                            "pilots/CON.AIR is refused: CON.AIR is the name of a device.",
                            "LINK.AIR is refused: it is a link.",
                        }));
    ASSERT_EQ(plan.rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].title, "Good");
}

TEST_F(PlannerTest, LyingSizesInTheHeadersAreRefusedBeforeAnythingIsRead)
{
    const auto zip = Zip("bomb.zip", {{"BIG.BGL", "tiny", 0, 0, 0, int64_t{3} << 30}});
    try {
        MakeOf(zip);
        FAIL() << "planned";
    } catch (const SourceError& e) {
        EXPECT_EQ(messages::English(e.Reason()), "BIG.BGL is refused: the archive unpacks to more than 2 GiB.");
    }
}

TEST_F(PlannerTest, AsleepAnAircraftIsPackedIntoTheGarageAndClashesWithAnAwakeOneOfItsName)
{
    bed.prefix.WriteFile("FSFW/pilots/TWIN.AIR", RecordAir("Awake twin"));
    const auto zip = Zip("asleep.zip", {Stored("SOLO.AIR", RecordAir("Solo")), Stored("SOLO.MDL", "m"),
                                        Stored("TWIN.AIR", RecordAir("Twin")), Stored("F.STN", Stn("Flight"))});
    const Plan plan = MakeOf(zip, true);
    const PlanRow& solo = Row(plan, "SOLO.AIR");
    EXPECT_EQ(solo.status, FileStatus::New);
    EXPECT_EQ(solo.files[0].folder, "C:\\Garage");
    EXPECT_TRUE(solo.files[1].packed);
    EXPECT_EQ(solo.files[1].name, "SOLO.lzh");
    EXPECT_EQ(messages::English(Row(plan, "TWIN.AIR").note),
              "TWIN.AIR belongs to another add-on, Awake twin; tick the row to install over it.");
    EXPECT_EQ(Row(plan, "F.STN").files[0].folder, "C:\\Garage");
}

TEST_F(PlannerTest, Fs5HasNoPanels)
{
    const auto zip = Zip("panel.zip", {Stored("P.PNL", "panel")});
    InstallTargets fs5 = Targets();
    fs5.hasPanels = false;
    const Plan plan = MakePlan({zip}, fs5, nullptr, false);
    EXPECT_EQ(plan.rows[0].status, FileStatus::NotInstalled);
    EXPECT_EQ(messages::English(plan.rows[0].note), "Not installed: FS 5.1 has no panels.");
}

} // namespace
} // namespace installer
