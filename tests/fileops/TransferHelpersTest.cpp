// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileops/TransferHelpers.h"

#include "TempPrefix.h"
#include "UndeletableFile.h"
#include "platform/FileAttributes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using fileops::DeleteMatchingFiles;
using fileops::MoveMatchingFiles;
using fileops::MoveOutcome;
using fileops::TrashMatchingFiles;
using fileops::TrashOutcome;

namespace {

class TransferHelpersTest : public ::testing::Test {
protected:
    void Write(const std::string& relative, const std::string& content = "data")
    {
        prefix.WriteFile(relative, content);
    }

    void MakeReadOnly(const std::string& relative)
    {
        // Clears the write bit for owner, group and others.
        fs::permissions(prefix.HostPath(relative), fs::perms::owner_write | fs::perms::group_write
                            | fs::perms::others_write, fs::perm_options::remove);
    }

    // The names a host folder holds, whatever they are.
    std::set<std::string> Names(const std::string& relative) const
    {
        std::set<std::string> names;
        std::error_code ec;
        // The error_code overload turns a missing folder into an empty set instead of an
        // exception.
        for (const auto& entry : fs::directory_iterator(prefix.HostPath(relative), ec))
            names.insert(entry.path().filename().string());
        return names;
    }

    testsupport::TempPrefix prefix;
};

TEST_F(TransferHelpersTest, DeleteTakesReadOnlyFilesAndSkipsHiddenAndFolders)
{
    Write("sim/texture/c172.saf");
    Write("sim/texture/C172.PAF");
    MakeReadOnly("sim/texture/C172.PAF");
    Write("sim/texture/.c172.haf");  // hidden on the host: leading dot
    prefix.MakeFolder("sim/texture/c172.daf");
    Write("sim/texture/c172.af");
    Write("sim/texture/c172.xxaf");
    Write("sim/texture/c172.saff");
    Write("sim/texture/c172.sa");
    Write("sim/texture/c1720.saf");

    // ? stands for exactly one character, and matching ignores case. Only c172.saf and C172.PAF
    // go, the second despite being read-only; the names with no character, two characters, an
    // extra letter or a different stem stay.
    EXPECT_TRUE(DeleteMatchingFiles("C:\\sim\\texture", "c172.?af").Complete());

    EXPECT_EQ(Names("sim/texture"), (std::set<std::string>{".c172.haf", "c172.daf", "c172.af", "c172.xxaf",
                                                            "c172.saff", "c172.sa", "c1720.saf"}));
}

TEST_F(TransferHelpersTest, NothingToDeleteIsNoFailure)
{
    prefix.MakeFolder("sim/pilots");
    EXPECT_TRUE(DeleteMatchingFiles("C:\\sim\\pilots", "a.air").Complete());
    // A folder that does not exist has nothing matching, which counts as complete for both delete
    // and move.
    EXPECT_TRUE(DeleteMatchingFiles("C:\\no such folder", "*.air").Complete());
    EXPECT_TRUE(MoveMatchingFiles("C:\\no such folder", "*.air", "C:\\sim\\pilots").Complete());
}

TEST_F(TransferHelpersTest, AFileThatCannotBeDeletedDoesNotStopTheOthers)
{
    Write("sim/pilots/a1.air");
    Write("sim/pilots/a2.air");
    testsupport::UndeletableFile stuck(prefix.HostPath("sim/pilots/a1.air"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable here";

    // a1.air cannot be removed, but a2.air is still deleted: matched 2, deleted 1, and the result
    // is incomplete.
    const fileops::DeleteOutcome outcome = DeleteMatchingFiles("C:\\sim\\pilots", "a?.air");
    EXPECT_EQ(outcome.matched, 2);
    EXPECT_EQ(outcome.deleted, 1);
    EXPECT_FALSE(outcome.Complete());

    EXPECT_EQ(Names("sim/pilots"), std::set<std::string>{"a1.air"});
}

TEST_F(TransferHelpersTest, MoveTakesReadOnlyFilesKeepingReadOnlyAndLeavesHiddenOnes)
{
    Write("sim/pilots/c172.air", "plane");
    MakeReadOnly("sim/pilots/c172.air");
    Write("sim/pilots/.c172.air", "hidden");
    prefix.MakeFolder("garage");

    // The exact name matches the host file in its other case. The hidden file with a leading dot
    // stays, and the read-only attribute goes with the moved file.
    MoveOutcome outcome = MoveMatchingFiles("C:\\sim\\pilots", "C172.AIR", "C:\\garage");

    EXPECT_EQ(outcome.matched, 1);
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(Names("sim/pilots"), std::set<std::string>{".c172.air"});
    EXPECT_EQ(prefix.ReadFile("garage/c172.air"), "plane");
    auto attributes = platform::GetFileAttributes("C:\\garage\\c172.air");
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(*attributes & platform::AttrReadOnly);
}

TEST_F(TransferHelpersTest, MoveReplacesASameNamedTargetAndTakesATrailingSeparator)
{
    Write("garage/b.stn", "sleeping");
    Write("garage/c.stn", "other");
    Write("sim/pilots/b.stn", "old");

    // The trailing backslash on the target is accepted. The b.stn already in the pilots folder is
    // replaced by the garage's copy.
    MoveOutcome outcome = MoveMatchingFiles("C:\\garage", "*.stn", "C:\\sim\\pilots\\");

    EXPECT_EQ(outcome.matched, 2);
    EXPECT_EQ(outcome.moved, 2);
    EXPECT_TRUE(Names("garage").empty());
    EXPECT_EQ(Names("sim/pilots"), (std::set<std::string>{"b.stn", "c.stn"}));
    EXPECT_EQ(prefix.ReadFile("sim/pilots/b.stn"), "sleeping");
}

// Garage folder set to the pilots folder, spelled in other ways: the file must stay.
TEST_F(TransferHelpersTest, MoveOntoTheSameFileLeavesIt)
{
    Write("sim/pilots/a.stn", "flight");
    // The same folder spelled four ways: different case, forward slashes, a trailing separator and
    // a "." component. Each run must leave the file and its content in place.
    for (const char* target : {"C:\\sim\\pilots", "c:\\SIM\\Pilots\\", "C:/sim/pilots/", "C:\\sim\\.\\pilots"}) {
        SCOPED_TRACE(target);
        MoveOutcome outcome = MoveMatchingFiles("C:\\sim\\pilots", "a.stn", target);
        EXPECT_EQ(outcome.matched, 1);
        EXPECT_TRUE(outcome.Complete());
        EXPECT_EQ(prefix.ReadFile("sim/pilots/a.stn"), "flight");
    }
}

// A case-sensitive host folder can hold two names Windows would take for one.
TEST_F(TransferHelpersTest, AnExactNameMeansThatOneFile)
{
    Write("sim/pilots/a.stn", "lower");
    Write("sim/pilots/A.STN", "upper");
    prefix.MakeFolder("garage");

    // Only the upper-case file moves. The following delete of a.stn then removes just the
    // lower-case one, leaving the folder empty.
    EXPECT_EQ(MoveMatchingFiles("C:\\sim\\pilots", "A.STN", "C:\\garage").moved, 1);
    EXPECT_TRUE(DeleteMatchingFiles("C:\\sim\\pilots", "a.stn").Complete());

    EXPECT_TRUE(Names("sim/pilots").empty());
    EXPECT_EQ(prefix.ReadFile("garage/A.STN"), "upper");
}

TEST_F(TransferHelpersTest, AFailedMoveKeepsTheSourceAndNamesIt)
{
    Write("not a folder", "plain file");
    prefix.MakeFolder("garage/a.stn"); // a folder where the first file should land
    Write("ro/a.stn", "kept");         // a read-only file is not written over
    MakeReadOnly("ro/a.stn");

    struct Case {
        const char* target;
        int moved;
    };
    // A missing target, a target that is a plain file and a path below that file move nothing. For
    // the garage and ro folders, a.stn is blocked (by a folder, and by a read-only file) while
    // b.stn still moves, so moved is 1.
    for (const Case& c : std::vector<Case>{{"C:\\missing", 0},
                                           {"C:\\not a folder", 0},
                                           {"C:\\not a folder\\below", 0},
                                           {"C:\\garage", 1},
                                           {"C:\\ro", 1}}) {
        SCOPED_TRACE(c.target);
        // The sources are written again in each round, because earlier rounds moved b.stn away.
        Write("sim/pilots/a.stn", "one");
        Write("sim/pilots/b.stn", "two");
        MoveOutcome outcome = MoveMatchingFiles("C:\\sim\\pilots", "?.stn", c.target);
        EXPECT_EQ(outcome.matched, 2);
        EXPECT_EQ(outcome.moved, c.moved);
        EXPECT_EQ(outcome.firstFailure, "a.stn");
        EXPECT_FALSE(outcome.Complete());
        EXPECT_EQ(prefix.ReadFile("sim/pilots/a.stn"), "one");
    }
    EXPECT_EQ(prefix.ReadFile("garage/b.stn"), "two");
    EXPECT_EQ(prefix.ReadFile("ro/b.stn"), "two");
    EXPECT_EQ(prefix.ReadFile("ro/a.stn"), "kept");
    EXPECT_TRUE(fs::is_directory(prefix.HostPath("garage/a.stn")));
    EXPECT_EQ(prefix.ReadFile("not a folder"), "plain file");
}

// A source that is copied but cannot be removed is reported; nothing is lost.
TEST_F(TransferHelpersTest, ASourceThatCannotBeRemovedIsReported)
{
    Write("sim/pilots/a.stn", "one");
    prefix.MakeFolder("garage");
    testsupport::UndeletableFile stuck(prefix.HostPath("sim/pilots/a.stn"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable here";

    MoveOutcome outcome = MoveMatchingFiles("C:\\sim\\pilots", "a.stn", "C:\\garage");

    // The copy was made but the source could not be deleted, so the file is not counted as moved
    // and is named as the first failure.
    EXPECT_EQ(outcome.moved, 0);
    EXPECT_EQ(outcome.firstFailure, "a.stn");
    EXPECT_EQ(prefix.ReadFile("sim/pilots/a.stn"), "one");
}

// A garage on another file system: the move is a copy on disk, then the deletion.
TEST_F(TransferHelpersTest, MoveAcrossFileSystemsCopiesThenDeletes)
{
    std::string shm = "/dev/shm/orvik-move-XXXXXX";
    struct stat shmStat {}, prefixStat {};
    // The test is skipped when /dev/shm is missing, when it shares a device with the prefix (a
    // plain rename would then work, and no copy would be tested) or when mkdtemp fails.
    if (::stat("/dev/shm", &shmStat) != 0 || ::stat(prefix.Root().c_str(), &prefixStat) != 0
        || shmStat.st_dev == prefixStat.st_dev || !::mkdtemp(shm.data()))
        GTEST_SKIP() << "no second file system at /dev/shm";
    // Removes the temporary folder however the test ends, failed assertions included.
    struct Cleanup {
        fs::path path;
        ~Cleanup() { std::error_code ec; fs::remove_all(path, ec); }
    } cleanup{shm};
    prefix.MapDrive('d', shm);
    Write("sim/pilots/a.stn", "flight");
    MakeReadOnly("sim/pilots/a.stn");

    MoveOutcome outcome = MoveMatchingFiles("C:\\sim\\pilots", "a.stn", "D:\\");

    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.moved, 1);
    EXPECT_FALSE(prefix.Exists("sim/pilots/a.stn"));
    auto attributes = platform::GetFileAttributes("D:\\a.stn");
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(*attributes & platform::AttrReadOnly);
}

// "表" is 95 5C in code page 932: its second byte is no separator.
TEST_F(TransferHelpersTest, AFolderEndingInADoubleByteCharacter)
{
    Write("\xe8\xa1\xa8/a.stn", "flight"); // the host name is UTF-8
    prefix.MakeFolder("garage");

    // Each move finding the folder shows that the trailing 0x5C byte is read as part of the name,
    // not as a path separator.
    EXPECT_EQ(MoveMatchingFiles("C:\\\x95\x5c", "a.stn", "C:\\garage").moved, 1);
    EXPECT_EQ(prefix.ReadFile("garage/a.stn"), "flight");
    EXPECT_EQ(MoveMatchingFiles("C:\\garage", "a.stn", "C:\\\x95\x5c").moved, 1);
    EXPECT_TRUE(DeleteMatchingFiles("C:\\\x95\x5c", "a.stn").Complete());
    EXPECT_TRUE(Names("\xe8\xa1\xa8").empty());
}

} // namespace

namespace {

TEST_F(TransferHelpersTest, TrashMovesTheMatchingFilesToTheTrashWithRecordsOfWhereTheyWere)
{
    Write("FSFW/texture/cub.raf", "red");
    Write("FSFW/texture/cub.0af", "zero");
    Write("FSFW/texture/cub2.raf");
    // cub.raf and cub.0af match, while cub2.raf does not.
    const TrashOutcome outcome = TrashMatchingFiles("C:\\FSFW\\texture", "cub.?af");
    EXPECT_EQ(outcome.matched, 2);
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(Names("FSFW/texture"), std::set<std::string>{"cub2.raf"});
    const fs::path trash = prefix.DataHome() / "Trash";
    // The trash follows the freedesktop layout: the file's bytes go under files/ and a .trashinfo
    // record goes under info/. Three bytes is the length of "red".
    EXPECT_EQ(fs::file_size(trash / "files" / "cub.raf"), 3u);
    EXPECT_TRUE(fs::exists(trash / "info" / "cub.0af.trashinfo"));
}

} // namespace
