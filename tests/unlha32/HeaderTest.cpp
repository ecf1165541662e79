// SPDX-License-Identifier: GPL-2.0-or-later
// Member headers of every level, read through the archive reader, sound and damaged.

#include "LzhBuilder.h"

#include "unlha32/ArchiveReader.h"
#include "unlha32/HeaderWriter.h"
#include "unlha32/MemberName.h"
#include "unlha32/MemorySource.h"
#include "unlha32/UnlhaError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace unlha;
using namespace unlha_test;

namespace {

// Collects extracted bytes in order into one string.
class StringSink : public ByteSink {
public:
    void Write(const uint8_t* data, std::size_t size) override { bytes.append(reinterpret_cast<const char*>(data), size); }
    std::string bytes;
};

// contents[i] is the extracted data of headers[i].
struct Read {
    std::vector<MemberHeader> headers;
    std::vector<std::string> contents;
};

// Reads every member and its data; throws as the reader does.
Read ReadAll(const std::string& archive)
{
    MemorySource source(archive);
    ArchiveReader reader(source, archive.size());
    Read r;
    // Extracts each member right after its header, so a data error stops the loop at that member.
    while (const auto h = reader.Next()) {
        StringSink out;
        reader.Extract(out);
        r.headers.push_back(*h);
        r.contents.push_back(out.bytes);
    }
    return r;
}

// Returns the code of the first UnlhaError that ReadAll throws, or UnlhaOk if every member reads.
UnlhaResult FailureOf(const std::string& archive)
{
    try {
        ReadAll(archive);
    } catch (const UnlhaError& e) {
        return e.Code();
    }
    return UnlhaOk;
}

} // namespace

TEST(Headers, EveryLevelGivesNameFolderSizesAndTime)
{
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        // Level 0 carries the folder inside the name with a backslash, while levels 1 and 2 carry
        // it as a folder extension ending in 0xFF. Every level must give the same backslash path.
        RawMember m = Stored(level, level == 0 ? "PILOTS\\B757.MDL" : "B757.MDL", "model bytes");
        if (level > 0)
            m.folder = "PILOTS\xFF";
        // The second member has zero bytes of data. The trailing '\0' is the end mark.
        const Read r = ReadAll(Member(m) + Member(Stored(level, "EMPTY.0AF", "")) + '\0');
        ASSERT_EQ(r.headers.size(), 2u);
        EXPECT_EQ(r.headers[0].path, "PILOTS\\B757.MDL");
        EXPECT_EQ(r.headers[0].originalSize, 11u);
        EXPECT_EQ(r.headers[0].packedSize, 11u);
        EXPECT_EQ(r.contents[0], "model bytes");
        EXPECT_EQ(r.contents[1], "");
        // 2025-06-15 12:30 local time (the tests run in UTC) or the Unix time of level 2.
        EXPECT_EQ(r.headers[0].modified, level == 2 ? 1750000000 : 1749990600);
    }
}

TEST(Headers, ExtensionsOverrideTheBaseFields)
{
    RawMember m = Stored(1, "", "x");
    // The 0x01 extension supplies the name that the empty base field lacks. The four bytes 00 10
    // 00 60, read little-endian, give the modification time 0x60001000.
    m.extensions = {{0x01, "LONGNAME.MDL"}, {0x54, std::string("\x00\x10\x00\x60", 4)}};
    const Read r = ReadAll(Member(m));
    EXPECT_EQ(r.headers[0].path, "LONGNAME.MDL");
    EXPECT_EQ(r.headers[0].modified, 0x60001000);
}

TEST(Headers, OurLevel2HeaderLengthNeverLooksLikeTheEnd)
{
    // Names of 200..230 bytes: one of them would make the length's low byte 0.
    for (std::size_t n = 200; n < 230; ++n) {
        MemberHeader h;
        h.method = "-lh0-";
        h.path = std::string(n, 'N');
        // The CRC of no data, since this -lh0- member holds none. That is also why only the header
        // and the end mark follow.
        h.crc = Crc("");
        const std::string header = HeaderWriter::Level2(h);
        // For every name length the writer must avoid a header size whose low byte is 0. The
        // reader must then give back exactly one member with the full name.
        ASSERT_NE(header.size() & 0xFF, 0u);
        const Read r = ReadAll(header + '\0');
        ASSERT_EQ(r.headers.size(), 1u);
        EXPECT_EQ(r.headers[0].path, h.path);
    }
}

TEST(Headers, DamageIsReportedNeverGuessed)
{
    const std::string level0 = Member(Stored(0, "A.MDL", "abc"));
    const std::string level1 = Member(Stored(1, "A.MDL", "abc"));
    const std::string level2 = Member(Stored(2, "A.MDL", "abc"));
    // Each flip changes one header byte, so the stored checksum or header CRC no longer matches.
    auto flip = [](std::string s, std::size_t at) {
        s[at] = static_cast<char>(s[at] ^ 0x01);
        return s;
    };
    RawMember shortExt = Stored(2, "A.MDL", "abc");
    shortExt.extensions = {{0x40, ""}};
    std::string badExtSize = Member(shortExt);
    badExtSize[badExtSize.size() - 3 - 5] = 2; // the last extension's own size, below 3
    RawMember bigExt = Stored(1, "A.MDL", "abc");
    bigExt.extensions = {{0x01, std::string(40, 'x')}};
    std::string extPastMember = Member(bigExt);
    extPastMember[7] = 5; // packed size smaller than the extensions in it
    std::string level4 = level2;
    // Byte 20 holds the level here. Level 4 is reported as unsupported, not as a non-archive.
    level4[20] = 4;
    RawMember lh1 = Stored(2, "A.MDL", "abc");
    lh1.method = "-lh1-";
    RawMember badCrc = Stored(2, "A.MDL", "abc");
    // The header stays sound while the data CRC it records is off. Only extraction fails, with
    // UnlhaCrcError.
    badCrc.crc ^= 1;

    const struct {
        const char* what;
        std::string archive;
        UnlhaResult expected;
    } cases[] = {
        {"empty file", "", UnlhaNotAnArchive},
        {"only the end mark", std::string(1, '\0'), UnlhaNotAnArchive},
        {"text file", "This is no archive at all, just words.", UnlhaNotAnArchive},
        {"level 0 checksum", flip(level0, 8), UnlhaNotAnArchive},
        {"level 1 checksum", flip(level1, 12), UnlhaNotAnArchive},
        {"level 2 header CRC", flip(level2, 12), UnlhaNotAnArchive},
        {"header cut short", level2.substr(0, 20), UnlhaNotAnArchive},
        {"data past the end", level2.substr(0, level2.size() - 1), UnlhaNotAnArchive},
        {"level 0 name past its header", [&] { std::string s = level0; s[21] = 100; return s; }(), UnlhaNotAnArchive},
        {"extension smaller than its fields", badExtSize, UnlhaNotAnArchive},
        {"extensions larger than the member", extPastMember, UnlhaNotAnArchive},
        {"level 4", level4, UnlhaUnsupportedMethod},
        {"method not read", Member(lh1), UnlhaUnsupportedMethod},
        {"member CRC", Member(badCrc), UnlhaCrcError},
        {"garbage after a member", level2 + "garbage!", UnlhaNotAnArchive},
    };
    // Note that an archive of only the end mark, with no members, counts as no archive. Bytes
    // after a member in place of an end mark are refused as well.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.archive), c.expected) << c.what;
    // A damaged second member does not hide behind a sound first one.
    EXPECT_EQ(FailureOf(level2 + flip(level1, 12)), UnlhaNotAnArchive);
}

// Needs ORVIK_TEST_DATA. Each archive from jlha, for methods 5 to 7 at levels 0 to 2, must list
// the four files in this order, at its own level, with contents equal to the input files.
TEST(Headers, JlhaArchivesOfEveryMethodAndLevelReadBack)
{
    const char* data = std::getenv("ORVIK_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const std::filesystem::path folder = std::filesystem::path(data) / "unlha32" / "jlha";
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::vector<std::string> names = {"GPL2HEAD.TXT", "MODEL.MDL", "ONE.DAT", "EMPTY.DAT"};
    for (int method : {5, 6, 7}) {
        for (int level : {0, 1, 2}) {
            const std::string file = "lh" + std::to_string(method) + "-level" + std::to_string(level) + ".lzh";
            SCOPED_TRACE(file);
            const Read r = ReadAll(slurp(folder / file));
            ASSERT_EQ(r.headers.size(), names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                EXPECT_EQ(r.headers[i].path, names[i]);
                EXPECT_EQ(r.headers[i].level, level);
                // EXPECT_TRUE on == avoids printing binary contents on failure.
                EXPECT_TRUE(r.contents[i] == slurp(folder / "input" / names[i])) << names[i];
            }
            // Only the first member's method is checked against the file's method.
            EXPECT_EQ(r.headers[0].method, "-lh" + std::to_string(method) + "-");
        }
    }
}

TEST(MemberNames, BareNameDropsEveryFolderDriveAndParent)
{
    const struct {
        std::string stored;
        std::string bare;
    } cases[] = {
        {"B757.MDL", "B757.MDL"},
        {"pilots\\B757.MDL", "B757.MDL"},
        {"..\\..\\windows\\evil.dll", "evil.dll"},
        {"/etc/passwd", "passwd"},
        {"C:evil.mdl", "evil.mdl"},
        {"C:\\x\\..", ".."},
        {"dir\\", ""},
        // 0x5C as the second byte of a double-byte character is no separator.
        {"\x83\x5C\x83\x74\x83\x67.mdl", "\x83\x5C\x83\x74\x83\x67.mdl"},
        {"\x83\x5C\\\x95\x5C.mdl", "\x95\x5C.mdl"},
    };
    // BareName keeps what follows the last backslash, slash or drive colon. A result such as ".."
    // or "" is then refused by IsValidFileName below. The lead bytes 0x83 and 0x95 each take the
    // next byte with them, so a 0x5C in that position is no separator.
    for (const auto& c : cases)
        EXPECT_EQ(BareName(c.stored), c.bare) << c.stored;

    for (const char* good : {"B757.MDL", "a b.txt", "\x83\x5C.mdl", "..x"})
        EXPECT_TRUE(IsValidFileName(good)) << good;
    // Refused: empty, "." and "..", the wildcard and reserved characters * ? | " <, and control
    // characters such as tab. "..x" passes.
    for (const char* bad : {"", ".", "..", "a*b", "a?b", "a|b", "a\"b", "a<b", "tab\there"})
        EXPECT_FALSE(IsValidFileName(bad)) << bad;
}
