// SPDX-License-Identifier: GPL-2.0-or-later
// The writer lock of a simulator installation: which file stands for which
// installation, and how a second writer waits, gives up and names the first.
#include "session/WriterLock.h"

#include "TempPrefix.h"
#include "platform/Registry.h"
#include "session/TimedWriterWait.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <vector>

using namespace session;

namespace {

// Counts the pauses; `onPause` runs at each, and the wait ends after `pauses`.
class CountedWait : public WriterWait {
public:
    // The wait answers yes to its first `pauses` calls of Pause and no after that; `onPause` is
    // optional and, when given, runs before each answer.
    explicit CountedWait(int pauses, std::function<void(int)> onPause = {})
        : pauses_(pauses), onPause_(std::move(onPause))
    {
    }
    // Each call is recorded, so a test can tell how often the lock reported the holder it was
    // waiting on.
    void Waiting(const platform::LockHolder& holder) override { told.push_back(holder); }
    // The hook sees the count before this call; the answer compares that same count. With pauses
    // 3, the calls at 0, 1 and 2 answer true and the call at 3 answers false, which leaves
    // `paused` at 4.
    bool Pause() override
    {
        if (onPause_)
            onPause_(paused);
        return paused++ < pauses_;
    }

    std::vector<platform::LockHolder> told;
    // This counts every call, including the last one that answered false.
    int paused = 0;

private:
    int pauses_;
    std::function<void(int)> onPause_;
};

class WriterLockTest : public testing::Test {
protected:
    testsupport::TempPrefix prefix;
};

TEST_F(WriterLockTest, OneFileBesideTheSettingsPerInstallationHoweverItsFolderIsSpelled)
{
    // The folders exist in the prefix before FileFor is asked for them; Q: is expected to differ
    // because it is a drive not mapped.
    prefix.MakeFolder("FSFW");
    prefix.MakeFolder("Other");
    const std::filesystem::path file = WriterLock::FileFor("C:\\FSFW");
    EXPECT_EQ(file.parent_path(), platform::RegistryKey::SettingsFile().parent_path() / "locks");
    EXPECT_EQ(file.extension(), ".lock");
    EXPECT_EQ(WriterLock::FileFor("c:\\fsfw\\"), file);
    EXPECT_EQ(WriterLock::FileFor("C:/FSFW/./"), file);
    EXPECT_NE(WriterLock::FileFor("C:\\Other"), file);
    EXPECT_NE(WriterLock::FileFor("Q:\\FSFW"), file) << "a drive not mapped";
}

TEST_F(WriterLockTest, ASecondWriterWaitsSayingSoThenGivesUpNamingTheFirst)
{
    const std::string folder = "C:\\FSFW";
    CountedWait none(0);
    // With no lock already held, the lock is taken at once, so Waiting is never called.
    const WriterLock first(folder, "applying the set Japan", none);
    ASSERT_TRUE(first.Held());
    EXPECT_TRUE(none.told.empty()) << "nobody waited";

    CountedWait three(3);
    const WriterLock second(folder, "sleeping aircraft", three);
    EXPECT_FALSE(second.Held());
    // Both locks live in this process, so the holder the second lock sees carries this process's
    // id and the first lock's purpose.
    const platform::LockHolder holder{getpid(), "applying the set Japan"};
    EXPECT_EQ(three.told, std::vector<platform::LockHolder>{holder}) << "told once";
    EXPECT_EQ(three.paused, 4);
    EXPECT_EQ(second.Other(), holder);

    // Another installation is not kept apart.
    prefix.MakeFolder("Fltsim5");
    CountedWait other(0);
    // The first lock on C:\FSFW is still held here, yet a lock on another folder is taken.
    EXPECT_TRUE(WriterLock(std::string("C:\\Fltsim5"), "elsewhere", other).Held());
}

TEST_F(WriterLockTest, TheWaiterTakesTheLockOnceTheFirstReleasesIt)
{
    const std::string folder = "C:\\FSFW";
    CountedWait none(0);
    // The lock is held in an optional so that the hook can release it while the second lock is
    // waiting.
    std::optional<WriterLock> first(std::in_place, folder, "saving the library", none);
    // The release comes during the third pause, when `paused` is 2. That pause still answers true,
    // the next attempt takes the lock, and `paused` ends at 3.
    CountedWait wait(10, [&](int paused) {
        if (paused == 2)
            first.reset();
    });
    const WriterLock second(folder, "putting aircraft to sleep", wait);
    EXPECT_TRUE(second.Held());
    EXPECT_EQ(wait.paused, 3);
}

TEST_F(WriterLockTest, TheTimedWaitGivesUpAfterItsLimit)
{
    using namespace std::chrono;
    // Waiting is silenced. The constructor is inherited: the first argument, 60 ms, is the least
    // time the loop must take; the second is 10 ms.
    struct Silent : TimedWriterWait {
        using TimedWriterWait::TimedWriterWait;
        void Waiting(const platform::LockHolder&) override {}
    } wait(milliseconds(60), milliseconds(10));
    const auto began = steady_clock::now();
    int pauses = 0;
    while (wait.Pause())
        ++pauses;
    const auto waited = steady_clock::now() - began;
    EXPECT_GE(waited, milliseconds(60));
    // The upper bound only checks that the wait ends, leaving room for a slow scheduler.
    EXPECT_LT(waited, seconds(2));
    EXPECT_GE(pauses, 3);
    // Once the limit is passed, every later Pause still answers false.
    EXPECT_FALSE(wait.Pause()) << "once over, over";
}

} // namespace
