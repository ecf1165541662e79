// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileOps.h"

#include "platform/FileAttributes.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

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

// Returns a zero-filled struct when stat fails, since its result is not checked.
struct stat Stat(const fs::path& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

// Removes write permission for owner, group and others, so the file is read-only for every class.
void MakeReadOnly(const fs::path& path)
{
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

class FileOpsTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
};

TEST_F(FileOpsTest, ReadOnlyFileIsDeletedOnlyAfterItsAttributesAreCleared)
{
    MakeReadOnly(prefix.WriteFile("FSFW/Pilots/ro.air", "x"));
    // A host file without write permission reports read-only plus archive. The upper-case name
    // finds the lower-case file.
    EXPECT_EQ(GetFileAttributes("C:\\FSFW\\Pilots\\RO.AIR"), AttrReadOnly | AttrArchive);
    // DeleteFile refuses a read-only file, returns false and leaves it in place.
    EXPECT_FALSE(DeleteFile("C:\\FSFW\\Pilots\\ro.air"));
    EXPECT_TRUE(prefix.Exists("FSFW/Pilots/ro.air"));

    // Clearing the attributes removes the read-only state. Afterwards only the archive bit
    // remains, and deletion succeeds.
    EXPECT_TRUE(SetFileAttributesNormal("C:\\FSFW\\Pilots\\ro.air"));
    EXPECT_EQ(GetFileAttributes("C:\\FSFW\\Pilots\\ro.air"), AttrArchive);
    EXPECT_TRUE(DeleteFile("C:\\FSFW\\Pilots\\ro.air"));
    EXPECT_FALSE(prefix.Exists("FSFW/Pilots/ro.air"));
    // Once the file is gone, GetFileAttributes yields a value that tests false.
    EXPECT_FALSE(GetFileAttributes("C:\\FSFW\\Pilots\\ro.air"));
}

TEST_F(FileOpsTest, ClearingAttributesClearsTheDosBits)
{
    const fs::path file = prefix.WriteFile("FSFW/x.air", "");
    // 0x27 combines the read-only, hidden, system and archive bits, which the next check expects
    // back.
    if (setxattr(file.c_str(), "user.DOSATTRIB", "0x27", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no extended attributes";
    EXPECT_EQ(GetFileAttributes("C:\\FSFW\\x.air"), AttrReadOnly | AttrHidden | AttrSystem | AttrArchive);
    // The host permissions still allow writing, so the refusal here comes from the read-only bit
    // stored in the extended attribute alone.
    EXPECT_FALSE(DeleteFile("C:\\FSFW\\x.air"));
    EXPECT_TRUE(SetFileAttributesNormal("C:\\FSFW\\x.air"));
    // After clearing, the extended attribute is removed rather than rewritten, so
    // ReadDosAttributes finds nothing.
    EXPECT_FALSE(ReadDosAttributes(file));
    EXPECT_EQ(GetFileAttributes("C:\\FSFW\\x.air"), AttrArchive);
    EXPECT_TRUE(DeleteFile("C:\\FSFW\\x.air"));
}

TEST_F(FileOpsTest, DeleteRefusesWhatIsNoFile)
{
    prefix.MakeFolder("FSFW/Garage");
    // A folder, a missing file and an unmapped drive all give false, and the folder stays.
    EXPECT_FALSE(DeleteFile("C:\\FSFW\\Garage"));
    EXPECT_FALSE(DeleteFile("C:\\FSFW\\missing.air"));
    EXPECT_FALSE(DeleteFile("Q:\\FSFW\\a.air"));
    EXPECT_FALSE(SetFileAttributesNormal("C:\\FSFW\\missing.air"));
    EXPECT_TRUE(fs::is_directory(prefix.HostPath("FSFW/Garage")));
}

TEST_F(FileOpsTest, CopyKeepsPermissionsTimesAndAttributes)
{
    // 200000 bytes, so a copy that took only part of the content would fail the content check.
    const fs::path source = prefix.WriteFile("FSFW/Pilots/c.mdl", std::string(200000, 'm'));
    const bool xattrs = setxattr(source.c_str(), "user.DOSATTRIB", "0x21", 4, 0) == 0;
    // Access and modification times both carry nanoseconds; only the modification time is checked
    // below, down to the nanosecond.
    const struct timespec times[2] = {{978307200, 5}, {978310800, 123456789}}; // 2001-01-01
    ASSERT_EQ(utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
    // The source is made read-only after its times are set, because changing permissions does not
    // touch the modification time.
    MakeReadOnly(source);
    // An existing writable target with other content must be replaced by the copy.
    prefix.WriteFile("FSFW/Garage/c.mdl", "old content");

    ASSERT_TRUE(CopyFile("C:\\FSFW\\Pilots\\c.mdl", "C:\\FSFW\\Garage\\c.mdl"));
    const fs::path target = prefix.HostPath("FSFW/Garage/c.mdl");
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/c.mdl"), std::string(200000, 'm'));
    const struct stat st = Stat(target);
    // The copy takes the source's permission bits, here read-only.
    EXPECT_EQ(st.st_mode & 07777, Stat(source).st_mode & 07777);
    EXPECT_EQ(st.st_mtim.tv_sec, 978310800);
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
    if (xattrs) {
        EXPECT_EQ(ReadDosAttributes(target), std::optional<uint32_t>(0x21));
    }
    // Only c.mdl remains in Garage, so no temporary copy is left behind, and the source still
    // exists.
    EXPECT_EQ(Listing(prefix.HostPath("FSFW/Garage")), std::vector<std::string>{"c.mdl"});
    EXPECT_TRUE(fs::exists(source));
}

TEST_F(FileOpsTest, FailedCopyLeavesTheTargetAlone)
{
    prefix.WriteFile("FSFW/a.air", "source");
    prefix.WriteFile("FSFW/plain.txt", "a file, no folder");
    MakeReadOnly(prefix.WriteFile("FSFW/Garage/ro.air", "kept"));
    prefix.MakeFolder("FSFW/Garage/folder.air");
    const char* targets[] = {
        "C:\\FSFW\\Missing\\a.air",     // no such folder
        "C:\\FSFW\\plain.txt\\a.air",   // a path through a file
        "C:\\FSFW\\Garage\\ro.air",     // a read-only target
        "C:\\FSFW\\Garage\\folder.air", // a folder
        "Q:\\a.air",                    // an unmapped drive
    };
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        // Each target is refused with false instead of an exception.
        EXPECT_FALSE(CopyFile("C:\\FSFW\\a.air", target));
    }
    // A missing source, a folder and a pipe cannot be copied.
    EXPECT_FALSE(CopyFile("C:\\FSFW\\missing.air", "C:\\FSFW\\Garage\\new.air"));
    EXPECT_FALSE(CopyFile("C:\\FSFW\\Garage", "C:\\FSFW\\new.air"));
    ASSERT_EQ(mkfifo(prefix.HostPath("FSFW/Garage/pipe").c_str(), 0644), 0);
    EXPECT_FALSE(CopyFile("C:\\FSFW\\Garage\\pipe", "C:\\FSFW\\new.air"));
    // The read-only target keeps its content, and no new file appears in Garage or in FSFW.
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/ro.air"), "kept");
    EXPECT_EQ(Listing(prefix.HostPath("FSFW/Garage")), (std::vector<std::string>{"folder.air", "pipe", "ro.air"}));
    EXPECT_EQ(Listing(prefix.HostPath("FSFW")), (std::vector<std::string>{"Garage", "a.air", "plain.txt"}));
}

TEST_F(FileOpsTest, RenameCreateAndCompare)
{
    prefix.WriteFile("FSFW/a.stn", "a");
    prefix.WriteFile("FSFW/b.stn", "b");
    // Renaming onto an existing b.stn replaces it. The source is named in a different case from
    // the file on disk.
    EXPECT_TRUE(RenameFile("C:\\FSFW\\A.STN", "C:\\FSFW\\b.stn"));
    EXPECT_EQ(prefix.ReadFile("FSFW/b.stn"), "a");
    EXPECT_FALSE(prefix.Exists("FSFW/a.stn"));
    // a.stn no longer exists, so renaming it fails.
    EXPECT_FALSE(RenameFile("C:\\FSFW\\a.stn", "C:\\FSFW\\c.stn"));

    EXPECT_TRUE(CreateFolder("C:\\FSFW\\Garage"));
    EXPECT_TRUE(FolderExists("c:\\fsfw\\garage"));
    // CreateFolder fails for a folder that already exists under another case, for a missing
    // parent, since parents are not created, and for an unmapped drive.
    EXPECT_FALSE(CreateFolder("C:\\FSFW\\GARAGE"));
    EXPECT_FALSE(CreateFolder("C:\\FSFW\\No\\Parents"));
    EXPECT_FALSE(CreateFolder("Q:\\Garage"));

    EXPECT_TRUE(FileExists("C:\\FSFW\\b.stn"));
    // FileExists is false for a folder, and FolderExists is false for a file.
    EXPECT_FALSE(FileExists("C:\\FSFW\\Garage"));
    EXPECT_FALSE(FolderExists("C:\\FSFW\\b.stn"));
    // Forward slashes, a doubled separator and different case still name the same file.
    EXPECT_TRUE(IsSameFile("C:\\FSFW\\b.stn", "c:/fsfw//B.STN"));
    // ".." is resolved. A path without a drive letter resolves here to the same file as on C:.
    EXPECT_TRUE(IsSameFile("C:\\FSFW\\Garage\\..\\b.stn", "\\FSFW\\b.stn"));
    EXPECT_FALSE(IsSameFile("C:\\FSFW\\b.stn", "C:\\FSFW\\Garage"));
    // A file that does not exist is not the same as itself, so the comparison needs an existing
    // file.
    EXPECT_FALSE(IsSameFile("C:\\FSFW\\c.stn", "C:\\FSFW\\c.stn"));
}

} // namespace
