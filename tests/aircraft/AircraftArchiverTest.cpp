// SPDX-License-Identifier: GPL-2.0-or-later
// Sleep and wake through the real archiver library, as the program runs them.
#include "AircraftTestBed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace aircraft;
using namespace aircrafttest;

namespace {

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
    ASSERT_EQ(a.Pack(*archiver), TransferResult::Ok);
    EXPECT_EQ(bed.FilesIn("Garage"), (std::vector<std::string>{"Extra300.air", "Extra300.lzh"}));
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), std::vector<std::string>{"other.raf"});

    // Another LHA tool reads the archive and finds the four files in it.
    const auto [listing, status] = RunCommand("lhasa l '" + bed.prefix.HostPath("Garage/Extra300.lzh").string() + "'");
    EXPECT_EQ(status, 0) << listing;
    for (const char* member : {"Extra300.MDL", "Extra300.raf", "EXTRA300.saf", "Extra300.Taf"})
        EXPECT_NE(listing.find(member), std::string::npos) << member << " not in\n" << listing;
    EXPECT_EQ(RunCommand("lhasa t '" + bed.prefix.HostPath("Garage/Extra300.lzh").string() + "'").second, 0);

    ASSERT_EQ(a.Unpack(*archiver), TransferResult::Ok);
    EXPECT_EQ(bed.Snapshot(), before);
    EXPECT_FALSE(a.Sleeping);
}

TEST_F(AircraftArchiverTest, ModelWithoutTexturesSleepsAndWakes)
{
    bed.WriteAvailable("cub", "Piper Cub", Noise(60000, 4), {});
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("cub.air", false);
    ASSERT_EQ(a.Pack(*archiver), TransferResult::Ok);
    EXPECT_TRUE(bed.FilesIn("FSFW/pilots").empty());
    ASSERT_EQ(a.Unpack(*archiver), TransferResult::Ok);
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, TexturesWithoutModelSleepAndWake)
{
    bed.WriteAvailable("balloon", "Balloon", "", {".raf"});
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("balloon.air", false);
    ASSERT_EQ(a.Pack(*archiver), TransferResult::Ok);
    ASSERT_EQ(a.Unpack(*archiver), TransferResult::Ok);
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, WakeIsRefusedWhenAnArchivedTextureIsAlreadyThere)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf", ".saf"});
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(a.Pack(*archiver), TransferResult::Ok);
    // Meanwhile another aircraft brought a texture of that name.
    bed.prefix.WriteFile("FSFW/texture/B737.SAF", "another aircraft's");
    const auto before = bed.Snapshot();
    EXPECT_EQ(a.Unpack(*archiver), TransferResult::NameClash);
    EXPECT_EQ(a.ClashFile, "C:\\FSFW\\texture\\B737.SAF");
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, FailedWakeLeavesAnotherAircraftsTextureAlone)
{
    bed.WriteAvailable("b737", "Boeing 737", Noise(40000, 5), {".saf"});
    TAircraft a = bed.Load("b737.air", false);
    ASSERT_EQ(a.Pack(*archiver), TransferResult::Ok);
    // A texture of the same base name that is not in the archive.
    bed.prefix.WriteFile("FSFW/texture/b737.raf", "another aircraft's");
    // Damage the compressed data near the end of the archive.
    std::string archive = bed.prefix.ReadFile("Garage/b737.lzh");
    ASSERT_GT(archive.size(), 200u);
    for (std::size_t i = archive.size() - 150; i < archive.size() - 50; ++i)
        archive[i] = static_cast<char>(archive[i] ^ 0x5A);
    bed.prefix.WriteFile("Garage/b737.lzh", archive);
    const auto before = bed.Snapshot();

    EXPECT_EQ(a.Unpack(*archiver), TransferResult::ArchiverFailed);
    EXPECT_TRUE(a.Sleeping);
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(AircraftArchiverTest, MissingArchiveCannotBeWoken)
{
    bed.prefix.WriteFile("Garage/lost.air", RecordAir("Lost"));
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("lost.air", true);
    EXPECT_EQ(a.Unpack(*archiver), TransferResult::ArchiverFailed);
    EXPECT_EQ(bed.Snapshot(), before);
}

} // namespace
