// SPDX-License-Identifier: GPL-2.0-or-later
// Archives other systems' LHA tools wrote: level 3 from OS/2, OS-9/68k's short level-2
// lengths, Mac LHA's MacBinary members, Amiga and MorphOS comments and folder entries.
// Each must extract to the same files, byte for byte, as a careful reader gives.

#include "ForeignArchives.h"
#include "LzhBuilder.h"
#include "TempPrefix.h"
#include "TestData.h"

#include "unlha32/ArchiveReader.h"
#include "unlha32/MacBinary.h"
#include "unlha32/MemorySource.h"
#include "unlha32/Unlha.h"
#include "unlha32/UnlhaError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;
using namespace unlha_test;

namespace {

// Collects every byte the reader extracts into one string, in the order of the Write calls.
class StringSink : public unlha::ByteSink {
public:
    void Write(const uint8_t* data, std::size_t size) override { bytes.append(reinterpret_cast<const char*>(data), size); }
    std::string bytes;
};

// Reads the whole file as binary; a file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Goes through the library's Unlha entry point as an outside caller does, with a 64 KiB buffer.
// The vector starts zeroed, so the text is read up to its first zero byte and an untouched buffer
// gives an empty string.
std::pair<int, std::string> Call(const std::string& commandLine)
{
    std::vector<char> output(64 * 1024);
    const int code = Unlha(nullptr, commandLine.c_str(), output.data(), static_cast<uint32_t>(output.size()));
    return {code, output.data()};
}

// Extracts each member's data into a throwaway sink as well as reading its header, so damage in
// data shows too. It returns the code of the first UnlhaError, or UnlhaOk when the whole archive
// reads.
UnlhaResult FailureOf(const std::string& archive)
{
    try {
        unlha::MemorySource source(archive);
        unlha::ArchiveReader reader(source, archive.size());
        while (reader.Next()) {
            StringSink out;
            reader.Extract(out);
        }
    } catch (const unlha::UnlhaError& e) {
        return e.Code();
    }
    return UnlhaOk;
}

// Reads headers only, never extracting, and keeps a copy of each.
std::vector<unlha::MemberHeader> Headers(const std::string& archive)
{
    unlha::MemorySource source(archive);
    unlha::ArchiveReader reader(source, archive.size());
    std::vector<unlha::MemberHeader> all;
    while (const auto h = reader.Next())
        all.push_back(*h);
    return all;
}

} // namespace

// Compares each fixture file with the bytes ForeignArchives() builds for it. The variable below is
// only tested for presence, so any value, even 0, rewrites the files and the comparison then
// matches by construction.
TEST(ForeignArchives, FixtureFilesAreTheDocumentedLayouts)
{
    const char* data = std::getenv("ORVIK_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const fs::path folder = fs::path(data) / "unlha32" / "foreign";
    // UNLHA32_WRITE_FIXTURES=1 writes them anew after a deliberate change of layout.
    const bool write = std::getenv("UNLHA32_WRITE_FIXTURES") != nullptr;
    for (const ForeignArchive& a : ForeignArchives()) {
        if (write)
            std::ofstream(folder / a.file, std::ios::binary) << a.bytes;
        // EXPECT_TRUE on == keeps gtest from printing whole binary archives when they differ.
        EXPECT_TRUE(Slurp(folder / a.file) == a.bytes) << a.file << " differs from its layout";
    }
}

// Each archive goes into a fresh prefix, is extracted with the e command, and the out folder must
// hold exactly the expected names. A stray folder entry or a leftover MacBinary wrapper fails the
// test. The t command must then also pass.
TEST(ForeignArchives, ExtractByteForByteAndTestSound)
{
    for (const ForeignArchive& a : ForeignArchives()) {
        SCOPED_TRACE(a.file);
        testsupport::TempPrefix prefix;
        prefix.WriteFile("g/" + a.file, a.bytes);
        prefix.MakeFolder("out");
        const std::string archive = "\"C:\\g\\" + a.file + "\"";
        // The trailing backslash makes the target a folder for every member.
        const auto [code, output] = Call("e " + archive + " \"C:\\out\\\"");
        ASSERT_EQ(code, UnlhaOk) << output;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(prefix.HostPath("out")))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected;
        for (const ExpectedFile& f : a.files) {
            expected.push_back(f.name);
            EXPECT_TRUE(prefix.ReadFile("out/" + f.name) == f.content) << f.name;
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(Call("t " + archive).first, UnlhaOk);
    }
}

TEST(ForeignArchives, CommentsAreNoPartOfTheName)
{
    // Index 3 is the Amiga comments archive in the order ForeignArchives() returns them, so
    // reordering that list breaks this test.
    const std::vector<unlha::MemberHeader> h = Headers(ForeignArchives()[3].bytes);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].path, "B757.MDL");
    EXPECT_EQ(h[0].comment, "Boeing 757-200, repainted");
    EXPECT_EQ(h[1].comment, "day texture");
    EXPECT_EQ(h[2].path, "B757.1AF");
    EXPECT_EQ(h[2].comment, "night/dusk texture");
    EXPECT_EQ(h[2].osId, 'A');

    testsupport::TempPrefix prefix;
    prefix.WriteFile("g/a.lzh", ForeignArchives()[3].bytes);
    // The archive is named without .lzh and the pattern is in lower case. The listing must still
    // show B757.1AF with both sizes 5 (the length of "night") and its method, and must never show
    // the comment's text.
    const auto [code, listing] = Call(R"(l "C:\g\a" "*.1af")");
    ASSERT_EQ(code, UnlhaOk);
    EXPECT_NE(listing.find("\nB757.1AF 5 5 -lh0- "), std::string::npos) << listing;
    EXPECT_EQ(listing.find("dusk"), std::string::npos) << listing;
}

TEST(ForeignArchives, Level3AndOs9HeadersKeepEveryBound)
{
    const std::string level3 = Member(Stored(3, "A.MDL", "abc"));
    // `with` overwrites bytes in place, keeping the length; `le32` gives a value as four
    // little-endian bytes. Both serve to poke the fields the case names describe at offsets 0, 24,
    // 28 and 40.
    auto with = [](std::string s, std::size_t at, const std::string& bytes) { return s.replace(at, bytes.size(), bytes); };
    auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    };
    RawMember os9 = Stored(2, "A.MDL", "abc");
    os9.osId = 'K';
    // Makes the builder write the header length the OS-9/68k way. The cases accept this only when
    // osId is 'K'; the same bytes from 'W' are refused.
    os9.lengthWithoutItself = true;
    RawMember notOs9 = os9;
    notOs9.osId = 'W';
    RawMember os9Right = Stored(2, "A.MDL", "abc");
    os9Right.osId = 'K';
    RawMember os9Shorter = os9;
    os9Shorter.extensions = {{0x50, std::string("\x3F\x00", 2)}};
    std::string threeShort = Member(os9Shorter);
    threeShort[0] = static_cast<char>(threeShort[0] - 1); // three bytes short: not that writer

    const struct {
        const char* what;
        std::string archive;
        UnlhaResult expected;
    } cases[] = {
        {"level 3", level3 + '\0', UnlhaOk},
        {"level 3, size fields of 2 bytes", with(level3, 0, std::string("\x02\x00", 2)), UnlhaNotAnArchive},
        {"level 3 shorter than its fixed part", with(level3, 24, le32(20)), UnlhaNotAnArchive},
        {"level 3 of 4 GiB", with(level3, 24, le32(0xFFFFFFF0u)), UnlhaNotAnArchive},
        {"level 3 extension past the end", with(level3, 28, le32(400)), UnlhaNotAnArchive},
        {"level 3 header CRC", with(level3, 40, "B"), UnlhaNotAnArchive},
        {"level 3 cut short", level3.substr(0, 30), UnlhaNotAnArchive},
        {"OS-9/68k length without itself", Member(os9) + '\0', UnlhaOk},
        {"OS-9/68k length with itself", Member(os9Right) + '\0', UnlhaOk},
        {"the same length from another system", Member(notOs9) + '\0', UnlhaNotAnArchive},
        {"OS-9/68k three bytes short", threeShort + '\0', UnlhaNotAnArchive},
        {"OS-9/68k cut in its last two bytes", Member(os9).substr(0, 28), UnlhaNotAnArchive},
    };
    // FailureOf also extracts, so a bound the reader misses in either the header or the data turns
    // up as a wrong code.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.archive), c.expected) << c.what;
    // The sound level-3 member must still give its name and report level 3.
    EXPECT_EQ(Headers(level3)[0].path, "A.MDL");
    EXPECT_EQ(Headers(level3)[0].level, 3);
}

TEST(MacBinary, OnlyAValidHeaderOfTheMemberGivesTheDataFork)
{
    const std::string data = TextLike(500, 71);
    const std::string resource = RandomBytes(200, 72);
    const std::string good2 = MacBinary("Model", data, resource, true);
    const std::string good1 = MacBinary("Model", data, resource, false);
    auto changed = [](std::string s, std::size_t at, char c) {
        s[at] = c;
        return s;
    };
    const struct {
        const char* what;
        std::string stored;
        std::optional<std::string> dataFork; // none: extracted as stored
    } cases[] = {
        {"MacBinary II", good2, data},
        {"MacBinary I", good1, data},
        {"data fork only", MacBinary("Model", data, "", true), data},
        {"resource fork only", MacBinary("Model", "", resource, true), ""},
        {"CRC does not match", changed(good2, 125, static_cast<char>(good2[125] ^ 1)), std::nullopt},
        {"MacBinary I with bytes in its zero tail", changed(good1, 110, 'x'), std::nullopt},
        {"another name", MacBinary("Other", data, resource, true), std::nullopt},
        {"old version byte set", changed(good1, 0, 1), std::nullopt},
        {"byte 74 set", changed(good1, 74, 1), std::nullopt},
        {"name padded with garbage", changed(good1, 40, 'x'), std::nullopt},
        {"fork lengths do not fill the member", good2 + std::string(128, '\0'), std::nullopt},
        {"fork length beyond the member", changed(good1, 84, 0x7F), std::nullopt},
        {"shorter than a header", data.substr(0, 100), std::nullopt},
        {"exactly a header", good1.substr(0, 128), std::nullopt},
    };
    for (const auto& c : cases) {
        StringSink out;
        // The sink is told the member's name and its full stored size up front. Per the cases, it
        // gives only the data fork when the header names the member, its CRC or zero tail checks
        // out, and the fork lengths account for exactly the whole member. In every other case the
        // stored bytes pass through unchanged.
        unlha::MacBinarySink sink(out, "Model", c.stored.size());
        // In pieces that split the header, as the decoders hand data on.
        for (std::size_t at = 0; at < c.stored.size(); at += 50)
            sink.Write(reinterpret_cast<const uint8_t*>(c.stored.data()) + at, std::min<std::size_t>(50, c.stored.size() - at));
        // Output is compared only after Finish. Until the member's last byte the sink cannot know
        // whether the fork lengths fill it, as the case with 128 extra bytes shows.
        sink.Finish();
        // Cases without a data fork expect the stored bytes back unchanged.
        EXPECT_TRUE(out.bytes == c.dataFork.value_or(c.stored)) << c.what;
    }
}
