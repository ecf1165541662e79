// SPDX-License-Identifier: GPL-2.0-or-later
// A failing open, write, flush or rename in each write path: the failure is reported,
// nothing is lost, nothing of ours is left behind, and the next try works.
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/FileOps.h"
#include "platform/Trash.h"
#include "IoFaultInjector.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
using namespace platform;
using testsupport::CallName;
using testsupport::IoFaultInjector;

namespace {

// The four calls the injector can make fail; the trash and replace tests below take the write path
// once per call, so a fault at every stage of it is covered.
constexpr IoCall AllCalls[] = {IoCall::Open, IoCall::Write, IoCall::Sync, IoCall::Rename};

// Reading with an error_code means a folder that is not there, such as the trash's info or files
// before anything was moved in, gives an empty set instead of an exception.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// The trash is the Trash folder under the prefix's data home; the trash tests look into its info
// and files subfolders.
class IoFaultsTest : public testing::Test {
protected:
    testsupport::TempPrefix prefix;
    fs::path trash = prefix.DataHome() / "Trash";
};

// The file replace behind the set files, the settings, the library and the panel set.
TEST_F(IoFaultsTest, AReplaceThatFailsKeepsTheOldFile)
{
    const fs::path file = prefix.WriteFile("sets/Japan.set", "aircraft\tcub.air\n");
    for (const IoCall call : AllCalls) {
        SCOPED_TRACE(CallName(call));
        {
            // The injector lives only in this block, so the checks after it and the next round of
            // the loop run without the fault.
            IoFaultInjector fault(call, 1);
            EXPECT_THROW(ReplaceHostFile(file.string(), "aircraft\tzlin.air\n"), FileCreateError);
            // Fired shows the path really reached the failing call, so the throw comes from that
            // stage and not from some earlier error.
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(prefix.ReadFile("sets/Japan.set"), "aircraft\tcub.air\n");
        // Only Japan.set is in the folder: whichever stage failed, no temporary file is left
        // beside it.
        EXPECT_EQ(Names(file.parent_path()), std::set<std::string>{"Japan.set"});
    }
    // After four failures in a row a plain replace still works, so nothing left by them stands in
    // its way.
    ReplaceHostFile(file.string(), "aircraft\tzlin.air\n");
    EXPECT_EQ(prefix.ReadFile("sets/Japan.set"), "aircraft\tzlin.air\n");
}

// A move to another file system is a copy, complete and on disk before the source goes.
TEST_F(IoFaultsTest, ACopyThatFailsLeavesTheSourceAndNoTarget)
{
    prefix.WriteFile("FSFW/pilots/cub.air", "cub");
    prefix.MakeFolder("Garage");
    for (const IoCall call : {IoCall::Open, IoCall::Write, IoCall::Sync, IoCall::Rename}) {
        SCOPED_TRACE(CallName(call));
        {
            IoFaultInjector fault(call, 1);
            // The drive C paths resolve into the prefix; CopyFile tells of failure by returning
            // false, where ReplaceHostFile throws.
            EXPECT_FALSE(CopyFile("C:\\FSFW\\pilots\\cub.air", "C:\\Garage\\cub.air"));
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(prefix.ReadFile("FSFW/pilots/cub.air"), "cub");
        // Garage stays empty: neither the target nor a part-written file is left there.
        EXPECT_TRUE(Names(prefix.HostPath("Garage")).empty());
    }
    EXPECT_TRUE(CopyFile("C:\\FSFW\\pilots\\cub.air", "C:\\Garage\\cub.air"));
    EXPECT_EQ(prefix.ReadFile("Garage/cub.air"), "cub");
}

TEST_F(IoFaultsTest, AMoveToTheTrashThatFailsLeavesTheFileAndNoRecord)
{
    prefix.WriteFile("FSFW/pilots/cub.air", "cub");
    for (const IoCall call : AllCalls) {
        SCOPED_TRACE(CallName(call));
        {
            IoFaultInjector fault(call, 1);
            // A failed move gives a TrashResult that is not Ok and carries a reason text.
            const TrashResult result = MoveToTrash("C:\\FSFW\\pilots\\cub.air");
            EXPECT_FALSE(result.Ok());
            EXPECT_FALSE(result.reason.empty());
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(prefix.ReadFile("FSFW/pilots/cub.air"), "cub");
        // No record in info and no file in files: a failed move leaves neither half of a trash
        // entry.
        EXPECT_TRUE(Names(trash / "info").empty());
        EXPECT_TRUE(Names(trash / "files").empty());
    }
    const TrashResult result = MoveToTrash("C:\\FSFW\\pilots\\cub.air");
    ASSERT_TRUE(result.Ok()) << result.reason;
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/cub.air"));
    // The file keeps its name under the trash's files folder.
    EXPECT_EQ(Names(trash / "files"), std::set<std::string>{"cub.air"});
}

// What Edit > Undo does for a deleted add-on.
TEST_F(IoFaultsTest, ARestoreThatFailsKeepsTheEntryInTheTrash)
{
    prefix.WriteFile("FSFW/pilots/cub.air", "cub");
    const TrashResult trashed = MoveToTrash("C:\\FSFW\\pilots\\cub.air");
    ASSERT_TRUE(trashed.Ok()) << trashed.reason;
    {
        // Only the rename that would carry the file back fails here.
        IoFaultInjector fault(IoCall::Rename, 1);
        const RestoreResult result = RestoreFromTrash(trashed.entry.info);
        EXPECT_EQ(result.failure, RestoreFailure::Immovable);
        EXPECT_FALSE(result.reason.empty());
    }
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/cub.air"));
    // The entry keeps both its file and its info record, so the restore can be tried again with
    // the same info path.
    EXPECT_TRUE(fs::exists(trashed.entry.file));
    EXPECT_TRUE(fs::exists(trashed.entry.info));

    const RestoreResult result = RestoreFromTrash(trashed.entry.info);
    ASSERT_TRUE(result.Ok()) << result.reason;
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/cub.air"), "cub");
    // A restore that worked takes the info record away.
    EXPECT_FALSE(fs::exists(trashed.entry.info));
}

} // namespace
