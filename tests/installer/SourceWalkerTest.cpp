// SPDX-License-Identifier: GPL-2.0-or-later
// Archives of every kind the walker reads, made here: with the zip tool (folders,
// deflate), byte by byte (ZipMaker.h: code page 932 names, shrink, links, lying sizes),
// with our archiver (LZH, alone, inside a ZIP and after a self-extractor's program)
// and with libarchive's 7z writer (a bomb).

#include "AircraftTestBed.h"
#include "ZipMaker.h"
#include "installer/InstallerMessages.h"
#include "installer/SourceWalker.h"

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace installer {
namespace {

namespace fs = std::filesystem;
using installertest::MakeZip;
using installertest::WriteBytes;
using installertest::ZipMember;

struct Seen {
    EntryType type;
    std::string content; // or the English of the problem
};

class SourceWalkerTest : public testing::Test {
protected:
    // Sources are made under the test bed's root in a src folder, so each test starts from an
    // empty tree and nothing outside the test bed is touched.
    fs::path Path(const std::string& name) const { return bed.prefix.Root() / "src" / name; }

    // Collects one Seen per entry name, so a later entry with the same name overwrites an earlier
    // one. A problem on an entry wins over its content, and folders and links keep an empty
    // content. The default archiver may be null; passing nullptr on purpose shows how the walker
    // behaves without the LZH library.
    std::map<std::string, Seen> Walk(const fs::path& source, archiver::ArchiverLink* archiver = aircrafttest::RealArchiver())
    {
        std::map<std::string, Seen> seen;
        SourceWalker(archiver).Walk(source, [&](const Entry& entry, Content& content) {
            Seen s{entry.type, {}};
            if (!entry.problem.Empty())
                s.content = messages::English(entry.problem);
            else if (entry.type == EntryType::File)
                s.content = content.Head(std::string::npos);
            seen[entry.name] = s;
        });
        return seen;
    }

    // An LZH archive of the given files, made by our archiver.
    fs::path PackLzh(const std::string& name, const std::map<std::string, std::string>& files)
    {
        // The files go into a sibling folder named after the archive with .in added, and the
        // archiver is told to pack that folder's contents, so member names carry no folder prefix.
        const fs::path folder = Path(name + ".in");
        for (const auto& [file, data] : files)
            WriteBytes((folder / file).string(), data);
        const fs::path archive = Path(name);
        // EXPECT rather than ASSERT, so a failed pack is recorded but the path is still returned
        // and the caller's own checks then fail.
        EXPECT_EQ(aircrafttest::RealArchiver()->Run("a \"" + archive.string() + "\" \"" + folder.string() + "/*\""), 0);
        return archive;
    }

    // Owns the prefix that Path builds on; it lives as long as the fixture, which is the whole
    // test.
    aircrafttest::AircraftTestBed bed;
};

TEST_F(SourceWalkerTest, ZipFromTheZipToolWithFoldersAndALink)
{
    const fs::path in = Path("tree");
    WriteBytes((in / "Cessna/pilots/C172.AIR").string(), "air bytes");
    WriteBytes((in / "Cessna/readme.txt").string(), std::string(5000, 'r'));
    fs::create_symlink("readme.txt", in / "Cessna/link");
    // -r recurses into Cessna and -y stores the symbolic link as a link instead of the file it
    // points to; the 5000 repeated bytes give the zip tool data worth compressing, so the walker
    // must inflate it.
    ASSERT_EQ(std::system(("cd '" + in.string() + "' && zip -qry ../tree.zip Cessna").c_str()), 0);

    const auto seen = Walk(Path("tree.zip"));
    EXPECT_EQ(seen.at("Cessna/pilots/C172.AIR").content, "air bytes");
    EXPECT_EQ(seen.at("Cessna/readme.txt").content, std::string(5000, 'r'));
    // A folder entry from a ZIP keeps its trailing slash in the name.
    EXPECT_EQ(seen.at("Cessna/").type, EntryType::Folder);
    EXPECT_EQ(seen.at("Cessna/link").type, EntryType::Link);

    // The same tree as a folder reads the same.
    const auto fromFolder = Walk(in);
    EXPECT_EQ(fromFolder.at("Cessna/pilots/C172.AIR").content, "air bytes");
    EXPECT_EQ(fromFolder.at("Cessna/link").type, EntryType::Link);
}

TEST_F(SourceWalkerTest, NamesDecodeAsTheArchiveSaysOrAsTheBytesFit)
{
    // Each ZipMember is {name, data, method, flags, unixMode, declaredSize}. The first name has no
    // flag and is expected as code page 932, the second is flagged 0x0800 as UTF-8, and the third
    // has no flag and is expected as code page 437.
    WriteBytes(Path("names.zip").string(),
               MakeZip({{"\x83\x5A\x83\x58\x83\x69.air", "sjis", 0, 0, 0, -1},
                        {"\xE3\x83\x86.stn", "utf8", 0, 0x0800, 0, -1},
                        {"CAF\x90.TXT", "cp437", 0, 0, 0, -1}}));
    const auto seen = Walk(Path("names.zip"));
    EXPECT_EQ(seen.at("セスナ.air").content, "sjis");
    EXPECT_EQ(seen.at("テ.stn").content, "utf8");
    EXPECT_EQ(seen.at("CAFÉ.TXT").content, "cp437");
}

TEST_F(SourceWalkerTest, ShrunkMemberIsNamedByItsMethodAndTheOthersStillRead)
{
    // OLD.AIR declares method 1 and an unpacked size of 100 over 20 stored bytes, which are no
    // real shrunk data.
    WriteBytes(Path("old.zip").string(), MakeZip({{"OLD.AIR", std::string(20, 'x'), 1, 0, 0, 100},
                                                   {"NEW.AIR", "fine", 0, 0, 0, -1}}));
    std::string why;
    std::string fine;
    // With no archiver, the walker is left to read the shrunk member alone. Catching inside the
    // callback lets the walk go on to NEW.AIR after OLD.AIR fails; only the last failure is kept
    // in why.
    SourceWalker(nullptr).Walk(Path("old.zip"), [&](const Entry& entry, Content& content) {
        try {
            const std::string bytes = content.Head(1000);
            if (entry.name == "NEW.AIR")
                fine = bytes;
        } catch (const SourceError& e) {
            why = messages::English(e.Reason());
        }
    });
    EXPECT_NE(why.find("OLD.AIR can't be read"), std::string::npos) << why;
    EXPECT_NE(why.find("shrinking"), std::string::npos) << why;
    EXPECT_EQ(fine, "fine");
}

TEST_F(SourceWalkerTest, UnreadableSourcesGiveTheLibrarysReason)
{
    const std::string zip = MakeZip({{"A.AIR", std::string(3000, 'a'), 0, 0, 0, -1}});
    // Only the first 1000 bytes of a member over 3000 bytes long are kept, so the member's data
    // and the whole central directory are cut off.
    WriteBytes(Path("cut.zip").string(), zip.substr(0, 1000));
    WriteBytes(Path("plain.txt").string(), "no archive");
    const std::pair<const char*, const char*> cases[] = {
        {"cut.zip", "A.AIR can't be read: Truncated ZIP file data"},
        {"plain.txt", "plain.txt is neither a folder nor an archive this program reads."},
        {"missing.zip", "Can't read missing.zip: no such file or folder"},
    };
    // Each case must throw; a walk that returns is itself a failure, and the reason's English text
    // must match exactly.
    for (const auto& [name, expected] : cases) {
        try {
            Walk(Path(name));
            ADD_FAILURE() << name << " was read";
        } catch (const SourceError& e) {
            EXPECT_EQ(messages::English(e.Reason()), expected);
        }
    }
}

TEST_F(SourceWalkerTest, LzhAloneInsideAZipAndAfterAProgramReadThroughOurArchiver)
{
    // RealArchiver returns null when the library is absent, and every check below needs it.
    if (!aircrafttest::RealArchiver())
        GTEST_SKIP() << "libunlha32.so is not built yet";
    // 70,000 bytes of C172.MDL is more than 64 KiB, so the whole content must come back across
    // more than 65,536 bytes.
    const fs::path lzh = PackLzh("c172.lzh", {{"C172.MDL", std::string(70000, 'm')}, {"C172.AIR", "air"}});
    EXPECT_EQ(Walk(lzh).at("C172.MDL").content, std::string(70000, 'm'));

    const fs::path in = Path("outer");
    fs::create_directories(in);
    fs::copy_file(lzh, in / "c172.lzh");
    WriteBytes((in / "read.me").string(), "hello");
    // Zipping "." puts c172.lzh and read.me at the top of outer.zip.
    ASSERT_EQ(std::system(("cd '" + in.string() + "' && zip -qr ../outer.zip .").c_str()), 0);
    const auto nested = Walk(Path("outer.zip"));
    // A member that is itself an archive is opened, and its entries are named under the member's
    // path, as c172.lzh/C172.AIR shows.
    EXPECT_EQ(nested.at("c172.lzh/C172.AIR").content, "air");
    EXPECT_EQ(nested.at("read.me").content, "hello");
    // The inner archive is reported only through its entries, never as a file of its own.
    EXPECT_EQ(nested.count("c172.lzh"), 0u);

    std::ifstream archive(lzh, std::ios::binary);
    const std::string lzhBytes((std::istreambuf_iterator<char>(archive)), std::istreambuf_iterator<char>());
    // A program header, 3000 zero bytes and some text come before the LZH bytes, so the walker has
    // to find the archive past the start of the file.
    WriteBytes(Path("sfx.exe").string(), "MZ\x90" + std::string(3000, '\0') + "unpacks -lh5- archives" + lzhBytes);
    EXPECT_EQ(Walk(Path("sfx.exe")).at("C172.AIR").content, "air");

    // Without the archiver library an LZH archive is unreadable, and says why.
    try {
        Walk(lzh, nullptr);
        ADD_FAILURE() << "read without the archiver";
    } catch (const SourceError& e) {
        // The reason is compared by the address of its message definition, not by its text.
        EXPECT_EQ(e.Reason().Id(), &ArchiverMissing);
    }
}

TEST_F(SourceWalkerTest, SelfExtractingZipIsReadAndADamagedInnerArchiveIsReportedNotFatal)
{
    const std::string zip = MakeZip({{"SFX.STN", "situation", 0, 0, 0, -1}});
    // MakeZip writes offsets counted from the start of its own bytes, so after the 2 + 5000 bytes
    // put in front every offset in the directory is 5002 short of where the header really lies.
    WriteBytes(Path("sfx.exe").string(), "MZ" + std::string(5000, '\0') + zip);
    EXPECT_EQ(Walk(Path("sfx.exe")).at("SFX.STN").content, "situation");

    // inner.zip holds only the first 20 bytes of a ZIP, so it can't be opened as an archive;
    // TOOL.EXE starts like a program but carries no archive after it.
    WriteBytes(Path("outer.zip").string(),
               MakeZip({{"inner.zip", zip.substr(0, 20), 0, 0, 0, -1}, {"A.STN", "a", 0, 0, 0, -1},
                        {"TOOL.EXE", "MZ a program, no archive", 0, 0, 0, -1}}));
    const auto seen = Walk(Path("outer.zip"));
    EXPECT_EQ(seen.at("TOOL.EXE").content, "MZ a program, no archive");
    // The damaged inner archive becomes a problem on its own entry, and the members around it are
    // still read.
    EXPECT_NE(seen.at("inner.zip").content.find("Can't read inner.zip"), std::string::npos) << seen.at("inner.zip").content;
    EXPECT_EQ(seen.at("A.STN").content, "a");
}

TEST_F(SourceWalkerTest, BombsStopAtTheLimitNamingTheMember)
{
    // 7z packs 20 MB of zeros into a few kilobytes: far past 1,000 to 1.
    const fs::path bomb = Path("bomb.7z");
    fs::create_directories(bomb.parent_path());
    archive* writer = archive_write_new();
    archive_write_set_format_7zip(writer);
    // The header has to give the size before any data is written: 20 << 20 is 20,971,520 bytes,
    // written below as 20 blocks of 1 << 20.
    ASSERT_EQ(archive_write_open_filename(writer, bomb.c_str()), ARCHIVE_OK);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, "ZEROS.BGL");
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, 20 << 20);
    archive_write_header(writer, entry);
    const std::string zeros(1 << 20, '\0');
    for (int i = 0; i < 20; ++i)
        archive_write_data(writer, zeros.data(), zeros.size());
    // The entry can be freed once its header is written; closing the writer finishes the 7z file
    // before the walk opens it.
    archive_entry_free(entry);
    archive_write_close(writer);
    archive_write_free(writer);

    try {
        Walk(bomb);
        ADD_FAILURE() << "the bomb was read";
    } catch (const SourceError& e) {
        // The refusal names the member and not the archive, and the message text has to match
        // exactly.
        EXPECT_EQ(messages::English(e.Reason()),
                  "ZEROS.BGL is refused: the archive unpacks to more than 1,000 times its own size.");
    }
}

} // namespace
} // namespace installer
