// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileSearch.h"

#include "TempPrefix.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/xattr.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Sorted, so checks do not depend on the order in which the search returns entries.
std::vector<std::string> Names(const std::vector<FoundEntry>& entries)
{
    std::vector<std::string> names;
    for (const FoundEntry& e : entries)
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

using Names_ = std::vector<std::string>;

// Writes the text as the user.DOSATTRIB extended attribute. Returns false where the file system
// refuses, which the tests use to skip.
bool SetDosAttributes(const fs::path& path, std::string_view text)
{
    return setxattr(path.c_str(), "user.DOSATTRIB", text.data(), text.size(), 0) == 0;
}

TEST(MatchesPattern, WindowsWildcards)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.?af", "cessna.saf", true},
        {"*.?AF", "CESSNA.xaf", true},
        {"*.?af", "cessna.af", false},     // exactly three characters
        {"*.?af", "cessna.saff", false},
        {"*.?af", "cessna.sa", false},
        {"cessna.air", "CESSNA.AIR", true},
        {"cessna.air", "cessna.air2", false},
        {"*.*", "readme", true},           // also a name without a dot
        {"*.*", "a.b.c", true},
        {"world.*", "world", true},
        {"*.stn", "flight.stn", true},
        {"*.stn", "flight.stn.bak", false},
        {"c*a*.air", "cessna.air", true},
        {"a?c", "ac", false},
        {"*", "anything", true},
        {"?.air", "\x95\x5c.air", true},   // a double-byte character is one character
        {"\x83\x41", "\x83\x61", false},   // trail bytes are not letters to fold
        {"\x95\x5c*", "\x95\x5c.air", true},
        {"*\\*", "\x95\x5c*", false},      // a trail byte "\" is no "\"
    };
    // Letters match regardless of case, "?" takes exactly one character, and a lead byte with its
    // trail byte counts as one character.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches);
    }
}

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a.air holds 5 bytes and the other files none. The fixture also has a dot file, a folder
        // named like a file, another extension and a read-only file.
        prefix.WriteFile("FSFW/Pilots/a.air", "12345");
        prefix.WriteFile("FSFW/Pilots/B.AIR", "");
        prefix.WriteFile("FSFW/Pilots/.hidden.air", "");
        // The name is written in UTF-8 on the host; searches return it in code page 932 bytes as
        // 0x95 0x5C.
        prefix.WriteFile("FSFW/Pilots/表.air", "");
        prefix.WriteFile("FSFW/Pilots/a.mdl", "");
        prefix.MakeFolder("FSFW/Pilots/folder.air");
        fs::permissions(prefix.WriteFile("FSFW/Pilots/ro.air", ""), fs::perms::owner_write, fs::perm_options::remove);
    }

    testsupport::TempPrefix prefix;
};

TEST_F(FileSearchTest, FilesSkipHiddenAndFolders)
{
    const auto files = FindFiles("c:\\fsfw\\PILOTS\\*.AIR");
    // The dot file, the folder and a.mdl are left out. Byte order puts "B.AIR" before "a.air", and
    // 0x95 sorts last.
    EXPECT_EQ(Names(files), (Names_{"B.AIR", "a.air", "ro.air", "\x95\x5c.air"}));
    for (const FoundEntry& e : files) {
        SCOPED_TRACE(e.name);
        // Only ro.air carries the read-only bit, and only a.air has a nonzero size.
        EXPECT_EQ(e.attributes & AttrReadOnly, e.name == "ro.air" ? AttrReadOnly : 0u);
        EXPECT_EQ(e.size, e.name == "a.air" ? 5u : 0u);
    }
    EXPECT_EQ(Names(FindFiles("C:\\FSFW\\Pilots\\a.*")), (Names_{"a.air", "a.mdl"}));
    // An absolute host path written with forward slashes is also accepted as a pattern; here it
    // narrows the match to a.a*.
    EXPECT_EQ(Names(FindFiles("/" + prefix.HostPath("FSFW/Pilots/a.a*").relative_path().string())),
              (Names_{"a.air"}));
}

TEST_F(FileSearchTest, EntriesAreTheRawSearch)
{
    // FindEntries keeps "." and "..", hidden files and folders, unlike FindFiles.
    const auto entries = FindEntries("C:\\FSFW\\Pilots\\*");
    EXPECT_EQ(Names(entries),
              (Names_{".", "..", ".hidden.air", "B.AIR", "a.air", "a.mdl", "folder.air", "ro.air", "\x95\x5c.air"}));
    for (const FoundEntry& e : entries) {
        SCOPED_TRACE(e.name);
        const bool folder = e.name == "." || e.name == ".." || e.name == "folder.air";
        EXPECT_EQ(e.attributes & AttrDirectory, folder ? AttrDirectory : 0u);
        EXPECT_EQ(e.attributes & AttrHidden, e.name == ".hidden.air" ? AttrHidden : 0u);
    }
    // An existing but empty folder still finds "." and ".."; an empty drive root nothing.
    prefix.MakeFolder("Empty");
    EXPECT_EQ(Names(FindEntries("C:\\Empty\\*.*")), (Names_{".", ".."}));
    fs::create_directory(prefix.Root() / "drive_d");
    // Drive D: is mapped to an empty host folder. Its root yields neither "." nor "..".
    prefix.MapDrive('d', prefix.Root() / "drive_d");
    EXPECT_TRUE(FindEntries("D:\\*.*").empty());
    EXPECT_TRUE(FindEntries("C:\\Missing\\*.*").empty());
    EXPECT_TRUE(FindEntries("Q:\\*.*").empty());
    // A pattern that ends in a separator finds nothing.
    EXPECT_TRUE(FindEntries("C:\\FSFW\\Pilots\\").empty());
}

TEST_F(FileSearchTest, RelativePatterns)
{
    ASSERT_TRUE(fs::exists(prefix.HostPath("FSFW")));
    fs::current_path(prefix.HostPath("FSFW/Pilots"));
    // Relative patterns, the drive-relative "C:*.mdl" and "..\\Pilots" all resolve against the
    // working directory set above.
    EXPECT_EQ(Names(FindFiles("*.mdl")), (Names_{"a.mdl"}));
    EXPECT_EQ(Names(FindFiles("C:*.mdl")), (Names_{"a.mdl"}));
    EXPECT_EQ(Names(FindFiles("..\\Pilots\\*.mdl")), (Names_{"a.mdl"}));
    // A leading backslash starts at the root of the current drive, which here holds only FSFW.
    EXPECT_EQ(Names(FindEntries("\\*")), (Names_{"FSFW"}));
}

// The program reuses found names as patterns and paths: a host name that holds a
// wildcard, or that code page 932 cannot carry back, must never be returned.
TEST_F(FileSearchTest, NamesWindowsCannotHoldAreNeverReturned)
{
    // Each name holds a character that Windows forbids in names, one that code page 932 cannot
    // encode, or bytes that are not valid UTF-8. Only real.stn is an ordinary name.
    for (const char* name : {"*.stn", "a?.stn", "x|y.stn", "a<b>.stn", "q\"uote.stn", "c:d.stn", "back\\slash.stn",
                             "¥.stn", "€.stn", "\xff.stn", "real.stn"})
        prefix.WriteFile(std::string("FSFW/Pilots/") + name, "");
    // Both the filtered and the raw search drop every such name.
    EXPECT_EQ(Names(FindFiles("C:\\FSFW\\Pilots\\*.stn")), (Names_{"real.stn"}));
    EXPECT_EQ(Names(FindEntries("C:\\FSFW\\Pilots\\*.stn")), (Names_{"real.stn"}));
}

TEST_F(FileSearchTest, DosAttributesHideFiles)
{
    const fs::path hidden = prefix.WriteFile("FSFW/Pilots/h.air", "");
    if (!SetDosAttributes(hidden, "0x2"))
        GTEST_SKIP() << "this file system keeps no extended attributes";
    ASSERT_TRUE(SetDosAttributes(prefix.WriteFile("FSFW/Pilots/s.air", ""), "0x4"));
    ASSERT_TRUE(SetDosAttributes(prefix.WriteFile("FSFW/Pilots/r.air", ""), "0x21"));
    // The value holds "0x20" followed by a NUL and more bytes. It must still read as archive only
    // and must not hide the file.
    ASSERT_TRUE(SetDosAttributes(prefix.WriteFile("FSFW/Pilots/samba.air", ""), std::string_view("0x20\0\3\0", 7)));
    const auto files = FindFiles("C:\\FSFW\\Pilots\\*.air");
    // The hidden and system bits keep h.air and s.air out of FindFiles, while read-only and
    // archive hide nothing.
    EXPECT_EQ(Names(files), (Names_{"B.AIR", "a.air", "r.air", "ro.air", "samba.air", "\x95\x5c.air"}));
    for (const FoundEntry& e : files) {
        if (e.name == "r.air") {
            // 0x21 must come back as exactly read-only plus archive.
            EXPECT_EQ(e.attributes, AttrReadOnly | AttrArchive);
        }
    }
    // FindEntries lists hidden and system files too. "?" takes one character, so the double-byte
    // name matches while longer names such as ro.air do not.
    EXPECT_EQ(Names(FindEntries("C:\\FSFW\\Pilots\\?.air")),
              (Names_{"B.AIR", "a.air", "h.air", "r.air", "s.air", "\x95\x5c.air"}));
}

} // namespace
