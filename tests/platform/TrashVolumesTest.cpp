// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/TrashVolumes.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Lines in the kernel's layout; "/mnt/my disk" is written with the space escaped, and
// /mnt/a is mounted over twice.
constexpr const char* MountInfo = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                                  "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                                  "26 24 0:24 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
                                  "40 28 8:17 / /mnt/my\\040disk rw - vfat /dev/sdb1 rw\n"
                                  "41 28 8:18 / /mnt/a rw - ext4 /dev/sdc1 rw\n"
                                  "42 41 8:19 /sub /mnt/a/b rw - ext4 /dev/sdd1 rw\n"
                                  "43 28 8:20 / /mnt/a rw - ext4 /dev/sde1 rw\n";

// One row: a path and the mount point expected to hold it.
struct MountCase {
    const char* path;
    const char* topDir;
};

class MountPointTest : public ::testing::TestWithParam<MountCase> {};

// The mount point is the fifth field of each line, with a space written as \040. The expected
// answer is the longest mount point that equals the path or holds it by whole names.
TEST_P(MountPointTest, TheLongestMountHoldingThePathIsItsTopFolder)
{
    EXPECT_EQ(MountPointFor(MountInfo, GetParam().path), fs::path(GetParam().topDir));
}

// "/mnt/a/b" is mounted inside "/mnt/a" and wins for paths below it as the longer match.
INSTANTIATE_TEST_SUITE_P(Table, MountPointTest,
                         ::testing::Values(MountCase {"/home/me/.wine/drive_c/fsfw/a.air", "/"},
                                           MountCase {"/dev/shm/x", "/dev/shm"},
                                           MountCase {"/dev/shm", "/dev/shm"},
                                           MountCase {"/dev/shmx/y", "/"}, // whole names only
                                           MountCase {"/mnt/my disk/fsfw/a.air", "/mnt/my disk"},
                                           MountCase {"/mnt/a/c.air", "/mnt/a"},
                                           MountCase {"/mnt/a/b/c.air", "/mnt/a/b"}));

// Empty text, a table with only /proc and no root mount, and a line with too few fields each give
// nullopt.
TEST(MountPoint, NoMountHoldingThePathGivesNothing)
{
    EXPECT_FALSE(MountPointFor("", "/a"));
    EXPECT_FALSE(MountPointFor("22 28 0:21 / /proc rw - proc proc rw\n", "/a"));
    EXPECT_FALSE(MountPointFor("short line\n", "/a"));
}

// The host's answers, read without changing anything.
TEST(HostTrashVolumes, AnswersFromTheRunningSystem)
{
    // Relies on /proc being mounted as a file system of its own, so its device differs from that
    // of /.
    const TrashVolumes& host = HostTrashVolumes();
    EXPECT_EQ(host.TopDirOf("/proc/self"), fs::path("/proc"));
    EXPECT_EQ(host.TopDirOf("/"), fs::path("/"));
    ASSERT_TRUE(host.DeviceOf("/proc"));
    ASSERT_TRUE(host.DeviceOf("/"));
    EXPECT_NE(*host.DeviceOf("/proc"), *host.DeviceOf("/"));
    // A path that does not exist has no device.
    EXPECT_FALSE(host.DeviceOf("/no such folder here"));
}

} // namespace
