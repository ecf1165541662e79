// SPDX-License-Identifier: GPL-2.0-or-later
// Sleep and wake through the real archiver library, as the program runs them.
#include "AircraftTestBed.h"
#include "ImmutableFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace aircraft;
using namespace aircrafttest;

namespace {

// In each 512-byte block the first 256 bytes come from the seeded generator and the last 256 all
// equal (i / 512) & 0xFF. Example: i = 600 is random, and i = 800 gives byte 1. The same seed and
// size always give the same bytes, which the clash test relies on.
std::string Noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) // half noise, half runs: something to compress
        bytes[i] = static_cast<char>(i % 512 < 256 ? random() & 0xFF : (i / 512) & 0xFF);
    return bytes;
}

// Output and exit status of a shell command.
std::pair<std::string, int> RunCommand(const std::string& command)
{
    // "2>&1" folds error text into the output. pclose gives a wait status, which is 0 only for a
    // clean exit, so callers compare it only with 0. A failed popen gives -1.
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {"", -1};
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    return {output, pclose(pipe)};
}

class AircraftArchiverTest : public testing::Test {
protected:
    // Every test in this fixture is skipped when RealArchiver finds no library, rather than
    // failing.
    void SetUp() override
    {
        archiver = RealArchiver();
        if (!archiver)
            GTEST_SKIP() << "libunlha32.so is not built yet";
    }
    AircraftTestBed bed;
    archiver::UnlhaLibrary* archiver = nullptr;
};

TEST_F(AircraftArchiverTest, ModelAndThreeTexturesComeBackByteForByteUnderTheirNames)
{
    bed.prefix.WriteFile("FSFW/pilots/Extra300.air", RecordAir("Extra 300S", 'E'));
    bed.prefix.WriteFile("FSFW/pilots/Extra300.MDL", Noise(150 * 1024, 1));
    bed.prefix.WriteFile("FSFW/texture/Extra300.raf", Noise(65536, 2));
    bed.prefix.WriteFile("FSFW/texture/EXTRA300.saf", Noise(65536, 3));
    bed.prefix.WriteFile("FSFW/texture/Extra300.Taf", std::string(65536, 'T'));
    bed.prefix.WriteFile("FSFW/texture/other.raf", "another aircraft's");
    const auto before = bed.Snapshot();

    TAircraft a = bed.Load("Extra300.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    // Only the .air file and the new archive may remain in Garage.
    EXPECT_EQ(bed.FilesIn("Garage"), (std::vector<std::string>{"Extra300.air", "Extra300.lzh"}));
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), std::vector<std::string>{"other.raf"});

    // Another LHA tool reads the archive and finds the four files in it.
    const auto [listing, status] = RunCommand("lhasa l '" + bed.prefix.HostPath("Garage/Extra300.lzh").string() + "'");
    EXPECT_EQ(status, 0) << listing;
    for (const char* member : {"Extra300.MDL", "Extra300.raf", "EXTRA300.saf", "Extra300.Taf"})
        EXPECT_NE(listing.find(member), std::string::npos) << member << " not in\n" << listing;
    // "t" decodes every member and checks its CRC; exit status 0 means all matched.
    EXPECT_EQ(RunCommand("lhasa t '" + bed.prefix.HostPath("Garage/Extra300.lzh").string() + "'").second, 0);

    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    EXPECT_EQ(bed.Snapshot(), before);
    EXPECT_FALSE(a.Sleeping);
}

TEST_F(AircraftArchiverTest, ModelWithoutTexturesSleepsAndWakes)
{
    // An aircraft with a model and an empty list of textures.
    bed.WriteAvailable("cub", "Piper Cub", Noise(60000, 4), {});
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("cub.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    EXPECT_TRUE(bed.FilesIn("FSFW/pilots").empty());
    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, TexturesWithoutModelSleepAndWake)
{
    // An aircraft given an empty model argument and one .raf texture.
    bed.WriteAvailable("balloon", "Balloon", "", {".raf"});
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("balloon.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    EXPECT_EQ(bed.Snapshot(), before);
}

// The archived texture is stored as b737.saf, but B737.SAF also clashes, since names are matched
// without regard to case. The outcome names the file already there, and nothing may change.
TEST_F(AircraftArchiverTest, WakeIsRefusedWhenAnArchivedTextureIsAlreadyThere)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf", ".saf"});
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    // Meanwhile another aircraft brought a texture of that name.
    bed.prefix.WriteFile("FSFW/texture/B737.SAF", "another aircraft's");
    const auto before = bed.Snapshot();
    const messages::Outcome outcome = a.Unpack(*archiver);
    EXPECT_EQ(outcome.File(), "C:\\FSFW\\texture\\B737.SAF");
    EXPECT_EQ(Said(outcome), "C:\\FSFW\\texture\\B737.SAF is already there and differs from the file of that name "
                             "in the archive. Move or rename it first");
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, FailedWakeLeavesAnotherAircraftsTextureAlone)
{
    bed.WriteAvailable("b737", "Boeing 737", Noise(40000, 5), {".saf"});
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    // A texture of the same base name that is not in the archive.
    bed.prefix.WriteFile("FSFW/texture/b737.raf", "another aircraft's");
    // Damage the compressed data near the end of the archive.
    std::string archive = bed.prefix.ReadFile("Garage/b737.lzh");
    ASSERT_GT(archive.size(), 200u);
    // XOR with 0x5A alters every one of these 100 bytes, so the damage lies in data near the
    // archive's end and is certain.
    for (std::size_t i = archive.size() - 150; i < archive.size() - 50; ++i)
        archive[i] = static_cast<char>(archive[i] ^ 0x5A);
    bed.prefix.WriteFile("Garage/b737.lzh", archive);
    const auto before = bed.Snapshot();

    // The failed wake must leave the aircraft asleep and b737.raf, which the archive does not
    // hold, untouched.
    EXPECT_EQ(Said(a.Unpack(*archiver)), "the archiver could not unpack " + a.Name + ".lzh; nothing was changed");
    EXPECT_TRUE(a.Sleeping);
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, MissingArchiveCannotBeWoken)
{
    bed.prefix.WriteFile("Garage/lost.air", RecordAir("Lost"));
    const auto before = bed.Snapshot();
    // Only lost.air exists in Garage and there is no lost.lzh, so the wake fails and nothing
    // changes.
    TAircraft a = bed.Load("lost.air", true);
    EXPECT_EQ(Said(a.Unpack(*archiver)), "the archiver could not unpack " + a.Name + ".lzh; nothing was changed");
    EXPECT_EQ(bed.Snapshot(), before);
}

// The aircraft's own leftovers are no clash: the three ways they come about, each
// followed by the sleep or wake that used to be refused.
TEST_F(AircraftArchiverTest, WakeThatKeptTheArchiveIsFollowedByASleepThatAddsToIt)
{
    bed.WriteAvailable("b737", "Boeing 737", Noise(40000, 6), {".raf"});
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    // The archive came with a readme, which no wake writes out.
    bed.prefix.WriteFile("readme.txt", "read me");
    // The archive name has no ".lzh", which the library appends. -m is accepted and changes
    // nothing.
    ASSERT_EQ(archiver->Run("a -m \"C:\\Garage\\b737\" \"C:\\readme.txt\""), 0);
    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    // The readme keeps the archive in place after the wake, so the next sleep must add to it.
    ASSERT_EQ(bed.FilesIn("Garage"), std::vector<std::string>{"b737.lzh"});

    const std::string changed = Noise(30000, 7);
    bed.prefix.WriteFile("FSFW/pilots/b737.mdl", changed);
    const std::string texture = bed.prefix.ReadFile("FSFW/texture/b737.raf");
    // Packing again must replace the b737.mdl member with the changed model and keep the readme
    // member.
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    EXPECT_TRUE(bed.FilesIn("FSFW/pilots").empty());
    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    // The new model replaced the old member; the readme is still in the archive.
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/b737.mdl"), changed);
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/texture/b737.raf"), texture);
    EXPECT_EQ(bed.FilesIn("Garage"), std::vector<std::string>{"b737.lzh"});
}

TEST_F(AircraftArchiverTest, WakeWhoseArchiveStayedIsFollowedByASleep)
{
    bed.WriteAvailable("b737", "Boeing 737", Noise(40000, 8), {".raf", ".saf"});
    const auto available = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    {
        // The immutable flag makes deleting the archive fail after the files are moved out, so the
        // wake is reported with the aircraft awake.
        ImmutableFile stuck(bed.prefix.HostPath("Garage/b737.lzh"));
        if (!stuck.Active())
            GTEST_SKIP() << "the file system keeps no immutable flag";
        ASSERT_EQ(Said(a.Unpack(*archiver)), "a file could not be deleted after the move; the aircraft is awake");
    }
    ASSERT_FALSE(a.Sleeping);
    // A sleep must now succeed although the archive is still there, and a wake must give back the
    // original files.
    ASSERT_EQ(Said(a.Pack(*archiver)), "");
    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    EXPECT_EQ(bed.Snapshot(), available);
}

TEST_F(AircraftArchiverTest, SleepWhoseModelStayedIsFollowedByAWake)
{
    bed.WriteAvailable("b737", "Boeing 737", Noise(40000, 9), {".raf"});
    const auto available = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", false);
    {
        // Here the model cannot be deleted after packing, so the aircraft is asleep while its
        // model is still in place.
        ImmutableFile stuck(bed.prefix.HostPath("FSFW/pilots/b737.mdl"));
        if (!stuck.Active())
            GTEST_SKIP() << "the file system keeps no immutable flag";
        ASSERT_EQ(Said(a.Pack(*archiver)), "a file could not be deleted after the move; the aircraft is asleep");
    }
    ASSERT_TRUE(a.Sleeping);
    // The wake must accept the leftover model, which matches the archived one, as no clash.
    ASSERT_EQ(Said(a.Unpack(*archiver)), "");
    EXPECT_EQ(bed.Snapshot(), available);
}

// What is really in the way is refused, and the reason says why.
TEST_F(AircraftArchiverTest, RealClashesNameTheFileAndWhy)
{
    bed.WriteAvailable("b737", "Boeing 737", Noise(40000, 10), {".raf"});
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(Said(a.Pack(*archiver)), "");

    // A model of the same size that differs from the archived one.
    std::string other = Noise(40000, 10);
    other[100] = static_cast<char>(other[100] ^ 1);
    bed.prefix.WriteFile("FSFW/pilots/B737.MDL", other);
    auto before = bed.Snapshot();
    const messages::Outcome outcome = a.Unpack(*archiver);
    EXPECT_EQ(outcome.File(), "C:\\FSFW\\pilots\\B737.MDL");
    EXPECT_EQ(Said(outcome), "C:\\FSFW\\pilots\\B737.MDL is already there and differs from the file of that name in "
                             "the archive. Move or rename it first");
    EXPECT_EQ(bed.Snapshot(), before);

    // An archive of this name that holds none of this aircraft's files.
    bed.WriteAvailable("cub", "Piper Cub", "a cub's model", {});
    bed.prefix.WriteFile("yak.mdl", "another aircraft's model");
    ASSERT_EQ(archiver->Run("a -m \"C:\\Garage\\cub\" \"C:\\yak.mdl\""), 0);
    TAircraft cub = bed.Load("cub.air", false);
    before = bed.Snapshot();
    const messages::Outcome packed = cub.Pack(*archiver);
    EXPECT_EQ(packed.File(), "C:\\Garage\\cub.lzh");
    EXPECT_EQ(Said(packed), "C:\\Garage\\cub.lzh is an archive that holds none of this aircraft's files. Move or "
                            "rename it first");
    EXPECT_EQ(bed.Snapshot(), before);
}

} // namespace
