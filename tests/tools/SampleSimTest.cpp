// SPDX-License-Identifier: GPL-2.0-or-later
// Runs make-sample-sim on a temporary prefix and reads back what it wrote with the
// byte rules the program reads by.

#include "TempPrefix.h"
#include "platform/Library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

int RunSampleSim(const fs::path& prefix)
{
    const std::string command = std::string("\"") + SAMPLE_SIM_EXE + "\" \"" + prefix.string() + "\" >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned Byte(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

unsigned Word(const std::string& bytes, std::size_t at)
{
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

uint32_t Dword(const std::string& bytes, std::size_t at)
{
    return Word(bytes, at) | static_cast<uint32_t>(Word(bytes, at + 2)) << 16;
}

// Text from `at` up to its zero byte, at most `limit` bytes.
std::string Text(const std::string& bytes, std::size_t at, std::size_t limit = std::string::npos)
{
    return std::string(bytes.c_str() + at, std::min(limit, std::strlen(bytes.c_str() + at)));
}

// The panel characters of the panel lines of a panel set file.
std::set<char> PanelChars(const std::string& panelSet)
{
    std::set<char> chars;
    std::istringstream lines(panelSet);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] != ';')
            chars.insert(line[first]);
    }
    return chars;
}

// The first data byte of the first record of id 0x1000, or 0.
char PanelCharOf(const std::string& air)
{
    for (std::size_t at = 0; at + 8 <= air.size();) {
        const auto length = static_cast<int32_t>(Dword(air, at + 4));
        if (Dword(air, at) == 0x1000)
            return length > 0 ? air.at(at + 8) : '\0';
        if (length < 0)
            break;
        at += 8 + static_cast<std::size_t>(length);
    }
    return '\0';
}

class SampleSimTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
};

TEST_F(SampleSimTest, WritesBothSimulatorsInTheirLayouts)
{
    ASSERT_EQ(RunSampleSim(prefix.Root()), 0);
    EXPECT_TRUE(fs::equivalent(prefix.Root() / "dosdevices" / "c:", prefix.DriveC()));

    // Scenery library: length word, offsets and a dozen areas, one default, some sleeping.
    const std::string vis = prefix.ReadFile("FSFW/scenery/world.vis");
    ASSERT_GE(vis.size(), 49u);
    ASSERT_LE(vis.size(), 30720u);
    EXPECT_EQ(Word(vis, 0), vis.size());
    EXPECT_EQ(vis.substr(2, 2), "MR");
    EXPECT_EQ(Word(vis, 4), 36u);
    int areas = 0, defaults = 0, sleeping = 0;
    for (std::size_t at = Word(vis, 10); Byte(vis, at) != 0; ++areas) {
        defaults += Byte(vis, at + 2) == 3;
        sleeping += Byte(vis, at + 2) == 0;
        at += 3;
        at += Text(vis, at).size() + 1;
        at += Text(vis, at).size() + 1;
    }
    EXPECT_EQ(areas, 12);
    EXPECT_EQ(defaults, 1);
    EXPECT_GE(sleeping, 2);
    EXPECT_NE(Byte(vis, Word(vis, 12)), 0u) << "tail block";
    EXPECT_NE(Byte(vis, Word(vis, 14)), 0u) << "old list";

    // FS95 aircraft: record layout with a title and a panel of the panel set.
    const std::set<char> panels = PanelChars(prefix.ReadFile("FSFW/panels/panelset.fs6"));
    EXPECT_GE(panels.size(), 8u);
    int records = 0;
    for (const auto& entry : fs::directory_iterator(prefix.HostPath("FSFW/pilots"))) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        SCOPED_TRACE(name);
        if (ext == ".air" || ext == ".AIR") {
            const std::string air = prefix.ReadFile("FSFW/pilots/" + name);
            ASSERT_LT(air.size(), 5000u);
            EXPECT_FALSE(Text(air, 8, Byte(air, 4)).empty());
            EXPECT_TRUE(panels.count(PanelCharOf(air))) << "panel " << PanelCharOf(air);
            EXPECT_GT(fs::file_size(fs::path(entry.path()).replace_extension(ext == ".air" ? ".mdl" : ".MDL")),
                      10000u);
            ++records;
        }
        if (ext == ".stn") {
            EXPECT_FALSE(Text(prefix.ReadFile("FSFW/pilots/" + name), 4, 86).empty());
        }
    }
    EXPECT_GE(records, 8);
    EXPECT_EQ(fs::file_size(prefix.HostPath("FSFW/texture/trainer.paf")), 65536u + 16u);
    EXPECT_TRUE(prefix.Exists("FSFW/panels/trainer.pnl"));
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/mountain.stn"));

    // FS 5.1 aircraft: 5000 bytes or more, title field at 48 + b.
    int fs5 = 0;
    for (const auto& entry : fs::directory_iterator(prefix.HostPath("Fltsim5/pilots"))) {
        if (entry.path().extension() != ".air")
            continue;
        const std::string air = prefix.ReadFile("Fltsim5/pilots/" + entry.path().filename().string());
        ASSERT_GE(air.size(), 5000u);
        EXPECT_FALSE(Text(air, 48 + Byte(air, 8), 30).empty()) << entry.path();
        ++fs5;
    }
    EXPECT_GE(fs5, 3);
    EXPECT_TRUE(prefix.Exists("Fltsim5/garage/fs5old.stn"));
}

// With the archiver beside the tool a sleeping aircraft is its .air and a sound archive
// in the garage; without it the aircraft stays available and no archive is faked.
TEST_F(SampleSimTest, SleepingAircraftArePackedOnlyWithTheArchiver)
{
    ASSERT_EQ(RunSampleSim(prefix.Root()), 0);
    platform::LibraryHandle library = platform::LoadLibrary("unlha32.dll");
    using Entry = int (*)(void*, const char*, char*, uint32_t);
    const auto unlha = reinterpret_cast<Entry>(platform::GetProcAddress(library, "Unlha"));

    struct Sleeper {
        std::string sim, garage, name;
    };
    for (const Sleeper& s : {Sleeper{"FSFW", "Garage", "nightjet"}, Sleeper{"FSFW", "Garage", "mailpl"},
                             Sleeper{"Fltsim5", "garage", "fs5mail"}}) {
        SCOPED_TRACE(s.name);
        const std::string garage = s.sim + "/" + s.garage + "/" + s.name;
        const std::string pilots = s.sim + "/pilots/" + s.name;
        if (unlha) {
            EXPECT_TRUE(prefix.Exists(garage + ".air"));
            EXPECT_FALSE(prefix.Exists(pilots + ".air"));
            EXPECT_FALSE(prefix.Exists(pilots + ".mdl"));
            EXPECT_FALSE(prefix.Exists(s.sim + "/texture/" + s.name + ".paf"));
            const std::string check = "t \"C:\\" + s.sim + "\\" + s.garage + "\\" + s.name + "\"";
            EXPECT_EQ(unlha(nullptr, check.c_str(), nullptr, 0), 0) << check;
        } else {
            EXPECT_FALSE(prefix.Exists(garage + ".lzh"));
            EXPECT_FALSE(prefix.Exists(garage + ".air"));
            EXPECT_TRUE(prefix.Exists(pilots + ".air"));
            EXPECT_TRUE(prefix.Exists(pilots + ".mdl"));
        }
    }
    platform::FreeLibrary(library);
}

// A prefix that already holds a simulator folder, in any case, or whose drive C leads
// elsewhere, is refused and left as it was.
TEST_F(SampleSimTest, RefusesToOverwrite)
{
    struct Case {
        const char* what;
        const char* existingFolder;
        bool otherDriveC;
    };
    for (const Case& c : {Case{"FSFW exists", "FSFW", false}, Case{"fltsim5 exists", "fltsim5", false},
                          Case{"drive C elsewhere", nullptr, true}}) {
        SCOPED_TRACE(c.what);
        const fs::path root = prefix.Root() / "refused";
        fs::create_directories(root / "drive_c");
        fs::create_directories(root / "dosdevices");
        fs::create_directories(root / "elsewhere");
        fs::create_directory_symlink(c.otherDriveC ? "../elsewhere" : "../drive_c", root / "dosdevices" / "c:");
        if (c.existingFolder)
            fs::create_directories(root / "drive_c" / c.existingFolder / "pilots");

        EXPECT_EQ(RunSampleSim(root), 1);
        EXPECT_FALSE(fs::exists(root / "drive_c" / "FSFW" / "scenery"));
        EXPECT_FALSE(fs::exists(root / "drive_c" / "Fltsim5" / "pilots"));
        EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
        fs::remove_all(root);
    }
}

} // namespace
