// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileFingerprint.h"

#include "platform/Errors.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Windows-style path to the file the fixture writes at fsfw/scenery/world.vis. The letters' case
// differs from the host name on disk, so each lookup through it also shows that drive paths match
// names regardless of case.
constexpr const char* Vis = "C:\\FSFW\\SCENERY\\WORLD.VIS";

// The published FNV-1a 64 test vectors.
TEST(HashBytes, IsFnv1a64)
{
    EXPECT_EQ(HashBytes(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(HashBytes("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(HashBytes("foobar"), 0x85944171f73967e8ULL);
    // The two strings hold the same bytes in a different order, one of them a NUL. Equal hashes
    // here would mean the function stops at a zero byte or ignores order.
    EXPECT_NE(HashBytes(std::string("\0a", 2)), HashBytes(std::string("a\0", 2)));
}

class FileFingerprintTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
    // The content has a NUL at offset 4, so each byte comparison shows that reads do not stop at a
    // zero. The length 8 is given explicitly because building from a plain C string would end at
    // the NUL.
    fs::path file = prefix.WriteFile("fsfw/scenery/world.vis", std::string("area\0one", 8));

    // Sets the file's modification time to `ns` nanoseconds since the epoch.
    void SetTime(int64_t ns)
    {
        // The first timespec is the access time; UTIME_OMIT leaves it unchanged. The second is the
        // modification time split into seconds and nanoseconds. For example, 1700000000123456789
        // becomes 1700000000 s and 123456789 ns.
        const timespec times[2] = {{0, UTIME_OMIT}, {ns / 1000000000, ns % 1000000000}};
        // A failed ASSERT here leaves only SetTime; the calling test goes on.
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }
};

TEST_F(FileFingerprintTest, WhatWasReadMatchesTheFileUntilItChanges)
{
    SetTime(1700000000123456789);
    const FingerprintedFile loaded = ReadFingerprinted(Vis);
    EXPECT_EQ(loaded.bytes, std::string("area\0one", 8));
    EXPECT_EQ(loaded.fingerprint.size, 8u);
    EXPECT_EQ(loaded.fingerprint.modifiedNs, 1700000000123456789);
    EXPECT_EQ(loaded.fingerprint.hash, HashBytes(loaded.bytes));
    // Fingerprinting the file again without reading it into memory must give the same size, time
    // and hash as the read did.
    EXPECT_EQ(FingerprintFile(Vis), loaded.fingerprint);
    EXPECT_EQ(CompareWithDisk(Vis, loaded.fingerprint), DiskChange::Unchanged);
}

// What another program leaves on disk after the load: new content (none: the file was
// deleted) and a new time.
struct ChangeCase {
    const char* what;
    std::optional<std::string> content;
    int64_t timeNs;
    DiskChange expected;
};

TEST_F(FileFingerprintTest, EachKindOfChangeOutsideIsSeen)
{
    // Each "time kept" case writes new bytes and then sets this exact time back, so only size or
    // hash can reveal the change.
    constexpr int64_t LoadedAt = 1700000000123456789;
    const std::vector<ChangeCase> cases {
        {"nothing", std::string("area\0one", 8), LoadedAt, DiskChange::Unchanged},
        // Same size, same time: only the hash can tell.
        {"one byte, time kept", std::string("area\0two", 8), LoadedAt, DiskChange::Changed},
        {"longer, time kept", std::string("area\0one!", 9), LoadedAt, DiskChange::Changed},
        {"same bytes written again", std::string("area\0one", 8), LoadedAt + 1, DiskChange::Touched},
        {"deleted", std::nullopt, 0, DiskChange::Gone},
    };
    for (const auto& c : cases) {
        // Each case first restores the original bytes and time, so it starts from the same file
        // even after the previous case changed or deleted it.
        prefix.WriteFile("fsfw/scenery/world.vis", std::string("area\0one", 8));
        SetTime(LoadedAt);
        // The fingerprint is taken after the reset and before the outside change; CompareWithDisk
        // then judges only that change.
        const FileFingerprint loaded = ReadFingerprinted(Vis).fingerprint;
        if (c.content) {
            prefix.WriteFile("fsfw/scenery/world.vis", *c.content);
            SetTime(c.timeNs);
        } else {
            fs::remove(file);
        }
        EXPECT_EQ(CompareWithDisk(Vis, loaded), c.expected) << c.what;
    }
}

TEST_F(FileFingerprintTest, BytesInMemoryGiveTheFingerprintTheFileHas)
{
    SetTime(1700000000000000001);
    // A fingerprint built from bytes held in memory plus a time equals the file's fingerprint when
    // both agree. Four bytes with the same time do not.
    EXPECT_EQ(FingerprintBytes(std::string("area\0one", 8), 1700000000000000001), FingerprintFile(Vis));
    EXPECT_NE(FingerprintBytes("area", 1700000000000000001), FingerprintFile(Vis));
}

// A cut read (the loader's size limit) never passes for the whole file.
TEST_F(FileFingerprintTest, AReadCutShortMatchesNoFile)
{
    // A limit of 4 ends the read just before the NUL, so the bytes are "area" while the file on
    // disk still holds 8.
    const FingerprintedFile cut = ReadFingerprinted(Vis, 4);
    EXPECT_EQ(cut.bytes, "area");
    EXPECT_EQ(CompareWithDisk(Vis, cut.fingerprint), DiskChange::Changed);
}

TEST_F(FileFingerprintTest, AFileThatCannotBeReadIsAnErrorNotGone)
{
    fs::remove(file);
    // A folder now has the file's name. The name is found but cannot be read as a file, which must
    // throw rather than count as Gone.
    fs::create_directory(file);
    EXPECT_THROW(FingerprintFile(Vis), FileOpenError);
    // An empty fingerprint is enough, since the error comes before any comparison.
    EXPECT_THROW(CompareWithDisk(Vis, FileFingerprint {}), FileOpenError);
    // A missing folder or an unmapped drive gives nullopt instead of an exception.
    EXPECT_EQ(FingerprintFile("C:\\FSFW\\NO FOLDER\\WORLD.VIS"), std::nullopt);
    EXPECT_EQ(FingerprintFile("Q:\\WORLD.VIS"), std::nullopt);
}

} // namespace
