// SPDX-License-Identifier: GPL-2.0-or-later
// The garage check: archives tested through the real archiver and paired with their
// ".air" files; the fake archiver for what the listing says and for a Cancel.
#include "AircraftTestBed.h"
#include "aircraft/ArchiverCommands.h"
#include "aircraft/GarageCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace aircraft;
using namespace aircrafttest;

namespace aircraft {
void PrintTo(const GarageReport::Damaged& d, std::ostream* out)
{
    *out << d.archive << " / " << d.member << " / " << d.reason;
}
} // namespace aircraft

namespace {

using Damaged = GarageReport::Damaged;

// Counts the archives begun and cancels after `stopAfter` of them.
struct CountingProgress : fileops::BatchProgress {
    // Names passed to Begin, in call order; its size is the number of archives started so far.
    std::vector<std::string> begun;
    // SIZE_MAX means the check is never cancelled. With stopAfter = 1, Cancelled turns true right
    // after the first Begin, so exactly one archive is started.
    std::size_t stopAfter = SIZE_MAX;
    void Begin(std::size_t index, std::size_t count, const std::string& name) override
    {
        // Begin must be called with indices 0, 1, 2 in turn, one per archive, and with a count
        // above the index: for three archives, (0,3), (1,3), (2,3).
        EXPECT_EQ(index, begun.size());
        EXPECT_GT(count, index);
        begun.push_back(name);
    }
    bool Cancelled() override { return begun.size() >= stopAfter; }
};

class GarageCheckTest : public testing::Test {
protected:
    // Each test gets its own bed, so the files below its prefix start afresh.
    AircraftTestBed bed;

    // Packs FSFW/pilots/<name>.mdl (stored as it is: short text does not shrink) into
    // Garage/<name>.lzh with the real archiver, then removes the model.
    void Pack(archiver::ArchiverLink& archiver, const std::string& name, const std::string& model)
    {
        bed.prefix.WriteFile("FSFW/pilots/" + name + ".mdl", model);
        // A failed ASSERT here returns only from Pack; the calling test goes on, and the missing
        // archive shows up in its later checks.
        ASSERT_EQ(archiver.Run(PackCommandLine(AircraftTestBed::Folders(), name)), 0);
        // Only the archive is left in the garage, so the check sees an archive without its loose
        // model beside it.
        std::filesystem::remove(bed.prefix.HostPath("FSFW/pilots/" + name + ".mdl"));
    }
};

TEST_F(GarageCheckTest, ReportsExactlyTheDamagedTheOrphanArchiveAndTheOrphanAir)
{
    archiver::UnlhaLibrary* archiver = RealArchiver();
    if (!archiver)
        GTEST_SKIP() << "libunlha32.so is not built yet";
    // Three archives, each holding one model member named after the archive, for example good.mdl
    // in good.lzh.
    Pack(*archiver, "good", "GOOD-MODEL");
    Pack(*archiver, "broken", "BROKEN-MODEL");
    Pack(*archiver, "orphan", "ORPHAN-MODEL");
    bed.prefix.WriteFile("Garage/good.air", RecordAir("Good"));
    bed.prefix.WriteFile("Garage/BROKEN.AIR", RecordAir("Broken")); // pairs without regard to case
    bed.prefix.WriteFile("Garage/lonely.air", RecordAir("Lonely"));
    // One stored byte changed: the headers still read, the member's CRC does not match.
    std::string bytes = bed.prefix.ReadFile("Garage/broken.lzh");
    // The changed byte can only be found because the short text was stored uncompressed; a
    // compressed member would give npos and stop the test here.
    const std::size_t at = bytes.find("BROKEN-MODEL");
    ASSERT_NE(at, std::string::npos) << "the model was expected to be stored as it is";
    bytes[at] = 'X';
    bed.prefix.WriteFile("Garage/broken.lzh", bytes);
    // The state before the check, so the check can be shown to write, move and delete nothing.
    const auto before = bed.Snapshot();

    CountingProgress progress;
    const GarageReport report = CheckGarage(AircraftTestBed::Folders(), *archiver, progress);

    // Only broken.lzh is damaged. Its member shows in lower case as packed, and the reason is the
    // archiver's CRC message; good.lzh tests clean.
    EXPECT_EQ(report.damaged, (std::vector<Damaged>{{"broken.lzh", "broken.mdl", "CRC error"}}));
    // orphan.lzh has no ".air". good.air and BROKEN.AIR pair with their archives, so only
    // lonely.air is left without one.
    EXPECT_EQ(report.archivesWithoutAir, std::vector<std::string>{"orphan.lzh"});
    EXPECT_EQ(report.airWithoutArchive, std::vector<std::string>{"lonely.air"});
    EXPECT_TRUE(report.archivesWithoutAircraft.empty());
    // The counts are three archives (good, broken, orphan) and three ".air" files (good, BROKEN,
    // lonely).
    EXPECT_EQ(report.archives, 3u);
    EXPECT_EQ(report.airFiles, 3u);
    EXPECT_FALSE(report.cancelled);
    EXPECT_EQ(progress.begun.size(), 3u);
    EXPECT_EQ(bed.Snapshot(), before) << "the check changes nothing";
}

TEST_F(GarageCheckTest, ArchiveWithoutTheAircraftsFilesAndAHeaderThatCannotBeRead)
{
    archiver::UnlhaLibrary* archiver = RealArchiver();
    if (!archiver)
        GTEST_SKIP() << "libunlha32.so is not built yet";
    bed.prefix.WriteFile("FSFW/pilots/readme.txt", "not a model");
    // The archive is built by hand, holding only readme.txt, so it has neither a model nor a
    // texture member. The notes.air written next keeps it from also counting as an orphan.
    ASSERT_EQ(archiver->Run("a \"C:\\Garage\\notes\" \"C:\\FSFW\\pilots\\readme.txt\""), 0);
    bed.prefix.WriteFile("Garage/notes.air", RecordAir("Notes"));
    // Plain text with an archive's extension: its headers cannot be read, so the damage belongs to
    // no member.
    bed.prefix.WriteFile("Garage/junk.lzh", "no archive at all");
    bed.prefix.WriteFile("Garage/junk.air", RecordAir("Junk"));

    CountingProgress progress;
    const GarageReport report = CheckGarage(AircraftTestBed::Folders(), *archiver, progress);
    EXPECT_EQ(report.archivesWithoutAircraft, std::vector<std::string>{"notes.lzh"});
    ASSERT_EQ(report.damaged.size(), 1u);
    EXPECT_EQ(report.damaged[0].archive, "junk.lzh");
    // An empty member means the damage concerns the whole archive and no single file inside it.
    EXPECT_EQ(report.damaged[0].member, "");
    EXPECT_FALSE(report.damaged[0].reason.empty());
}

TEST_F(GarageCheckTest, CancelStopsAfterTheArchiveInHandAndThePairingIsWhole)
{
    for (const char* name : {"a", "b", "c"})
        bed.WriteSleeping(name, name);
    bed.prefix.WriteFile("Garage/lonely.air", RecordAir("Lonely"));
    FakeArchiver fake;
    // The same one-member listing is given for every archive listed.
    fake.listing = ListingOf({"a.mdl"});
    CountingProgress progress;
    // The check is cancelled once the first archive has begun; that archive is still finished
    // before the check stops.
    progress.stopAfter = 1;
    const GarageReport report = CheckGarage(AircraftTestBed::Folders(), fake, progress);
    EXPECT_EQ(report.archives, 1u);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(fake.calls.size(), 2u) << "a listing and a test, for one archive only";
    // Pairing uses every file in the garage, not just the archives checked before the cancel, so
    // lonely.air is still reported.
    EXPECT_EQ(report.airWithoutArchive, std::vector<std::string>{"lonely.air"});
}

} // namespace
