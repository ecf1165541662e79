// SPDX-License-Identifier: GPL-2.0-or-later
// The lock file of one writer at a time: a second open of the file is refused while
// the first holds it and names the holder; a holder killed never blocks the next.
#include "platform/InstallationLock.h"

#include "TempPrefix.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class InstallationLockTest : public testing::Test {
protected:
    testsupport::TempPrefix prefix;
    const std::filesystem::path file = prefix.ConfigHome() / "MIRELTA" / "locks" / "a.lock";
};

// flock belongs to the open file description: two objects are two writers even in
// one process, as two runs are.
TEST_F(InstallationLockTest, ASecondHolderIsRefusedUntilTheFirstReleasesAndIsNamed)
{
    platform::InstallationLock first(file);
    platform::InstallationLock second(file);
    EXPECT_EQ(second.Holder(), platform::LockHolder{}) << "a new file names nobody";
    ASSERT_TRUE(first.TryTake("applying the set Japan\nand more"));
    EXPECT_TRUE(first.TryTake("again")) << "taking what is held already";
    EXPECT_FALSE(second.TryTake("sleeping aircraft"));
    EXPECT_EQ(second.Holder(), (platform::LockHolder{getpid(), "applying the set Japan"}));

    first.Release();
    EXPECT_FALSE(first.Held());
    EXPECT_EQ(second.Holder(), platform::LockHolder{}) << "released: nobody";
    EXPECT_TRUE(second.TryTake("sleeping aircraft"));
    EXPECT_EQ(first.Holder(), (platform::LockHolder{getpid(), "sleeping aircraft"}));
    EXPECT_FALSE(first.TryTake("x"));
}

TEST_F(InstallationLockTest, AHolderKilledNeverBlocks)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::InstallationLock held(file);
        const char taken = held.TryTake("killed while it writes") ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    ASSERT_EQ(taken, 'y');
    platform::InstallationLock next(file);
    EXPECT_FALSE(next.TryTake("waits")) << "held by the child";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_TRUE(next.TryTake("after the kill"));
    EXPECT_EQ(next.Holder(), (platform::LockHolder{getpid(), "after the kill"}));
}

TEST_F(InstallationLockTest, ALockFileThatCannotBeMadeIsAnError)
{
    prefix.WriteFile("not-a-folder", "in the way");
    EXPECT_THROW(platform::InstallationLock(prefix.HostPath("not-a-folder/a.lock")), platform::PlatformError);
}

} // namespace
