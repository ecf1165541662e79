// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileIO.h"

#include "platform/Errors.h"
#include "TempPrefix.h"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace platform;
using ::testing::HasSubstr;

namespace {

// Sorted names in one folder, so the checks do not depend on directory order. They prove no
// temporary file is left beside a target.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode(const fs::path& path)
{
    // Zero-initialised, so a failed stat, whose result is not checked, yields mode 0.
    struct stat st {};
    stat(path.c_str(), &st);
    // 07777 keeps the permission bits, plus setuid, setgid and sticky, and drops the file type.
    return st.st_mode & 07777;
}

// Lowers the file size limit for one scope, so a write fails half-way even for root.
class FileSizeLimit {
public:
    // Only the soft limit is lowered; the saved values let the destructor put it back. Ignoring
    // SIGXFSZ makes a write past the limit fail with an error instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The destructor restores the limit and then the old signal handler, in reverse order of the
    // constructor.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

class FileIOTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
};

TEST_F(FileIOTest, ReadsWholeOrLeadingBytes)
{
    prefix.WriteFile("FSFW/Scenery/World.vis", std::string("\0\1\2world", 8));
    // The path is all lower case, but it still finds the mixed-case file.
    EXPECT_EQ(ReadFileBytes("c:\\fsfw\\scenery\\world.vis"), std::string("\0\1\2world", 8));
    // The second argument caps the read at the leading 3 bytes. FileSize below still reports all
    // 8.
    EXPECT_EQ(ReadFileBytes("C:\\FSFW\\Scenery\\World.vis", 3), std::string("\0\1\2", 3));
    EXPECT_EQ(FileSize("C:\\FSFW\\Scenery\\World.vis"), 8u);
    prefix.WriteFile("FSFW/empty.air", "");
    // An empty file reads as an empty string, not as an error.
    EXPECT_EQ(ReadFileBytes("C:\\FSFW\\empty.air"), "");
}

TEST_F(FileIOTest, OpenErrorsNameTheFile)
{
    prefix.MakeFolder("FSFW/Scenery");
    ASSERT_EQ(mkfifo(prefix.HostPath("FSFW/pipe.vis").c_str(), 0644), 0);
    // The cases are a missing file, a folder, an unmapped drive, a device and a pipe. Each must
    // throw FileOpenError with the name as the caller wrote it, and FileSize must refuse the same
    // names.
    for (const char* name : {"C:\\FSFW\\missing.vis", "C:\\FSFW\\Scenery", "Q:\\world.vis",
                             "Z:\\dev\\zero", "C:\\FSFW\\pipe.vis"}) {
        SCOPED_TRACE(name);
        try {
            ReadFileBytes(name);
            ADD_FAILURE() << "no error";
        } catch (const FileOpenError& e) {
            EXPECT_THAT(e.what(), HasSubstr(name));
        }
        EXPECT_THROW(FileSize(name), FileOpenError);
    }
}

TEST_F(FileIOTest, ReplaceWritesNewAndKeepsPermissionsOfOld)
{
    prefix.MakeFolder("FSFW");
    // A fixed umask of 022 makes a new file's expected mode 0644 whatever the runner's mask is. An
    // EXPECT failure does not return, so the mask is always restored.
    const mode_t mask = umask(022);
    ReplaceFile("C:\\FSFW\\new.fs6", "first");
    EXPECT_EQ(prefix.ReadFile("FSFW/new.fs6"), "first");
    EXPECT_EQ(Mode(prefix.HostPath("FSFW/new.fs6")), 0644u);
    umask(mask);

    const fs::path old = prefix.WriteFile("FSFW/Panels/panelset.fs6", "old");
    // The old file is 0600. The replacement must keep that mode instead of taking 0644 from the
    // umask.
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);
    ReplaceFile("c:\\fsfw\\panels\\PANELSET.FS6", "new content");
    EXPECT_EQ(prefix.ReadFile("FSFW/Panels/panelset.fs6"), "new content");
    EXPECT_EQ(Mode(old), 0600u);
    // A single entry shows that the temporary file used for the replace is gone.
    EXPECT_EQ(Listing(prefix.HostPath("FSFW/Panels")), std::vector<std::string>{"panelset.fs6"});

    const std::string longest(255, 'n'); // the longest name the host allows
    // ReplaceFile must still succeed when the target name leaves no room to lengthen it.
    ReplaceFile("C:\\FSFW\\" + longest, "x");
    EXPECT_EQ(prefix.ReadFile("FSFW/" + longest), "x");
}

TEST_F(FileIOTest, FailedReplaceLeavesTargetAndNoTemporaryFile)
{
    prefix.WriteFile("FSFW/plain.txt", "a file, no folder");
    prefix.WriteFile("FSFW/Scenery/world.vis", "old library");
    fs::permissions(prefix.WriteFile("FSFW/Scenery/ro.vis", "read-only"), fs::perms::owner_write,
                    fs::perm_options::remove);
    prefix.MakeFolder("FSFW/Scenery/folder.vis");
    // 100000 bytes, far beyond the 4096-byte limit of the write case, so that write fails part
    // way.
    const std::string big(100000, 'v');
    const struct {
        const char* name;
        const char* step;
        rlim_t limit;
    } cases[] = {
        {"C:\\FSFW\\Missing\\world.vis", "create temporary file", RLIM_INFINITY},
        {"C:\\FSFW\\plain.txt\\world.vis", "create temporary file", RLIM_INFINITY},
        {"C:\\FSFW\\Scenery\\ro.vis", "read-only", RLIM_INFINITY},
        {"C:\\FSFW\\Scenery\\folder.vis", "folder", RLIM_INFINITY},
        {"C:\\FSFW\\Scenery\\world.vis", "write", 4096}, // the disk fills half-way
        {"Q:\\world.vis", "no such drive", RLIM_INFINITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The limit object lives inside the try. It is destroyed during unwinding, before the
            // catch runs, so later cases and checks see the normal limit again.
            FileSizeLimit limit(c.limit);
            ReplaceFile(c.name, big);
            ADD_FAILURE() << "no error";
        } catch (const FileCreateError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.name));
            // The message must name both the target as given and the step that failed.
            EXPECT_THAT(e.what(), HasSubstr(c.step));
        }
    }
    // After every failure, the old targets still hold their content and Scenery holds only its
    // three original entries.
    EXPECT_EQ(prefix.ReadFile("FSFW/Scenery/world.vis"), "old library");
    EXPECT_EQ(prefix.ReadFile("FSFW/Scenery/ro.vis"), "read-only");
    EXPECT_EQ(Listing(prefix.HostPath("FSFW/Scenery")),
              (std::vector<std::string>{"folder.vis", "ro.vis", "world.vis"}));
    EXPECT_EQ(prefix.ReadFile("FSFW/plain.txt"), "a file, no folder");
}

TEST_F(FileIOTest, ReplaceHostFile)
{
    const fs::path file = prefix.ConfigHome() / "settings.reg";
    // ReplaceHostFile takes a host path. The second call replaces the file the first one created,
    // and ReadFileBytes accepts the same host path.
    ReplaceHostFile(file.string(), "one");
    ReplaceHostFile(file.string(), "two");
    EXPECT_EQ(ReadFileBytes(file.string()), "two");
    // A host folder that does not exist is not created; the call throws FileCreateError.
    EXPECT_THROW(ReplaceHostFile((prefix.ConfigHome() / "missing" / "x.reg").string(), "x"), FileCreateError);
}

} // namespace
