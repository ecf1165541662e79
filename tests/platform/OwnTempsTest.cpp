// SPDX-License-Identifier: GPL-2.0-or-later
// What a killed run leaves of its temporary files, and how the next run that writes
// in the folder clears it.
#include "platform/FileIO.h"
#include "platform/FileOps.h"
#include "platform/FileSearch.h"
#include "platform/OwnTemps.h"
#include "platform/PathCache.h"
#include "platform/TempFile.h"
#include "TempPrefix.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Write(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The id of a process that has ended and been reaped.
pid_t GonePid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// This process's start time as the names hold it: field 22 of /proc/self/stat.
std::string OwnStart()
{
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    return field;
}

class OwnTempsTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
    fs::path folder = prefix.MakeFolder("FSFW/pilots");
};

TEST_F(OwnTempsTest, AReplaceKilledWhileWritingLeavesNothingOnceTheNextWriteRan)
{
    const fs::path target = folder / "world.vis";
    Write(target, "old library");
    const pid_t child = fork();
    if (child == 0) {
        TempFile temp(target, "C:\\FSFW\\SCENERY\\WORLD.VIS");
        temp.Write(std::string(100000, 'x'));
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ReplaceHostFile((folder / "other.txt").string(), "next run");
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"other.txt", "world.vis"}));
    EXPECT_EQ(Read(target), "old library");
}

TEST_F(OwnTempsTest, TheSweepRemovesLeftoversOfGoneRunsAndPutsSetAsideFilesBack)
{
    const std::string gone = std::to_string(GonePid()) + "-1234-";
    const std::string own = std::to_string(getpid()) + "-" + OwnStart() + "-";
    // This process id with another start time: a run long gone whose id came back.
    const std::string reused = std::to_string(getpid()) + "-1-";
    const std::string hex = "0123456789abcdef";
    struct Case {
        std::string name;
        bool stays;
    } cases[] = {
        {".orvik-" + gone + hex + ".tmp", false},
        {".orvik-" + reused + hex + ".tmp", false},
        {".orvik-" + own + hex + ".tmp", true},           // this run's own
        {".orvik-" + gone + "0000000000000001.tmp", true}, // held by an flock below
        {".orvik-" + gone + hex + ".old.PLANE.MDL", false}, // PLANE.MDL is there: surplus
        {".orvik-" + gone + hex + ".old.GONE.MDL", false},  // put back as GONE.MDL
        {".orvik-x-1-" + hex + ".tmp", true},              // not a name of ours
        {".orvik-" + gone + "0123.tmp", true},
        {".unlha32-0123456789abcdef.tmp", false}, // a former version's, old enough
        {".unlha32-fedcba9876543210.tmp", true},  // a former version's, just written
        {".hidden", true},
    };
    for (const Case& c : cases)
        Write(folder / c.name, c.name);
    Write(folder / "PLANE.MDL", "new model");
    const auto hourAndMore = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(folder / ".unlha32-0123456789abcdef.tmp", hourAndMore);
    // An flock belongs to the open file: the sweep's own open finds it taken.
    const int held = open((folder / cases[3].name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    SweepLeftovers(folder);
    close(held);

    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), c.stays) << c.name;
    EXPECT_EQ(Read(folder / "PLANE.MDL"), "new model");
    EXPECT_EQ(Read(folder / "GONE.MDL"), cases[5].name);
}

// A sweep inside an operation changes the folder under the operation's remembered
// listing: what it puts back is there for the rest of the operation.
TEST_F(OwnTempsTest, WhatTheSweepPutsBackIsSeenWithinTheOperation)
{
    const PathCacheScope operation;
    ASSERT_FALSE(FileExists("c:\\fsfw\\pilots\\plane.mdl")); // the folder is now remembered
    Write(folder / (".orvik-" + std::to_string(GonePid()) + "-1234-0123456789abcdef.old.PLANE.MDL"), "model");
    ReplaceFile("C:\\FSFW\\PILOTS\\OTHER.TXT", "next run"); // the first write there sweeps
    EXPECT_TRUE(FileExists("c:\\fsfw\\pilots\\plane.mdl"));
    EXPECT_EQ(FindEntries("C:\\FSFW\\PILOTS\\*.MDL").size(), 1u);
    EXPECT_EQ(Read(folder / "PLANE.MDL"), "model");
}

} // namespace
