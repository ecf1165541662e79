// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/TVis.h"

#include "../aircraft/ImmutableFile.h"
#include "VisBytes.h"
#include "TempPrefix.h"
#include "platform/Errors.h"
#include "history/UndoHistory.h"
#include "scenery/SceneryUndo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using scenerytest::Bytes;
using scenerytest::VisBytes;

namespace {

// Tests the scenery library model, TVis, against byte images: reading an image into memory,
// writing it back in one canonical layout, and saving it to disk with a single backup generation.
// The fixture pairs each Windows-style path such as C:\FSFW\scenery\world.vis with the file the
// temporary prefix holds for it, so a test can load or save through the model and then read the
// raw bytes back. Helpers take an image in through memory or through the file, and fail the test
// when the model refuses it. The tests trace header offsets, record bytes, the old-list option,
// backups and permissions, refused loads and saves, change detection on disk, and undo of sleep
// and delete.
const char* const LibPath = "C:\\FSFW\\scenery\\world.vis";
const char* const LibFile = "FSFW/scenery/world.vis";
const char* const BackupFile = "FSFW/scenery/world.bk$";

// Reads the little-endian 16-bit word at offset at: bytes 0x31 0x00 give 49, and 0x00 0x01 give
// 256. The caller must leave at + 1 inside the image.
std::size_t WordAt(const std::string& image, std::size_t at)
{
    return static_cast<unsigned char>(image[at]) |
           static_cast<std::size_t>(static_cast<unsigned char>(image[at + 1])) << 8;
}

// Every test gets a fresh prefix and a fresh TVis, so nothing loaded or saved in one test is seen
// by another.
class TVisTest : public ::testing::Test {
protected:
    // Takes the library over from an image in memory; the test fails when it does not read.
    void Read(const std::string& image)
    {
        // On a refusal the English text of LoadFailure is printed, so a broken image shows why it
        // was refused.
        ASSERT_EQ(vis.ReadImage(image), scenery::TVis::LoadResult::Ok) << messages::English(vis.LoadFailure());
    }

    // The library's file image; the test fails when it is refused.
    std::string Written()
    {
        scenery::TVis::FileImage image = vis.WriteImage();
        // A refused write leaves Bytes empty, so an empty Refusal is checked before the bytes are
        // trusted as a file image.
        EXPECT_TRUE(image.Refusal.Empty());
        return std::move(image.Bytes);
    }

    // Writes the image as world.vis and loads it; the test fails when it does not load.
    void LoadImage(const std::string& image)
    {
        prefix.WriteFile(LibFile, image);
        ASSERT_EQ(vis.Load(LibPath), scenery::TVis::LoadResult::Ok) << messages::English(vis.LoadFailure());
    }

    std::string SaveAndRead(const char* winPath = LibPath, const char* file = LibFile)
    {
        // Saves under winPath, then reads the host file that the same path names in the prefix;
        // both default to world.vis.
        EXPECT_NO_THROW(vis.SaveAs(winPath));
        return prefix.ReadFile(file);
    }

    testsupport::TempPrefix prefix;
    scenery::TVis vis;
};

// The smallest library: every part empty.
TEST_F(TVisTest, EmptyLibraryIsWrittenAs49BytesAndReadsBackEmpty)
{
    Read(VisBytes::Canonical("", "", "", "", ""));
    const std::string out = Written();

    // Header of 36 bytes, a zero for the title, one for the description, the 8-byte fixed block,
    // and one zero each for the old list, area list and tail: 36 + 1 + 1 + 8 + 3 = 49.
    ASSERT_EQ(out.size(), 49u);
    // The first word holds the whole image size.
    EXPECT_EQ(WordAt(out, 0), 49u);
    EXPECT_EQ(out.substr(2, 2), "MR");
    EXPECT_EQ(WordAt(out, 4), 36u);  // title
    EXPECT_EQ(WordAt(out, 6), 37u);  // description
    EXPECT_EQ(WordAt(out, 8), 38u);  // fixed block
    // The old list lies before the area list in the file, though its offset sits later in the
    // header, at word 14.
    EXPECT_EQ(WordAt(out, 14), 46u); // old list
    EXPECT_EQ(WordAt(out, 10), 47u); // area list
    EXPECT_EQ(WordAt(out, 12), 48u); // tail block
    EXPECT_EQ(out.substr(38, 8), Bytes({1, 0, 3, 0, 4, 0, 0, 0}));
    EXPECT_EQ(out.substr(46), std::string(3, '\0'));

    Read(out);
    EXPECT_TRUE(vis.Entries().empty());
}

TEST_F(TVisTest, RecordIsMarkerAttributeStateAreaTextAndTitle)
{
    Read(VisBytes::Canonical("", "", "", VisBytes::Record(5, 1, "ab", "T"), ""));
    const std::string out = Written();
    // Nine bytes from the area list offset: marker 1, attribute 5, state 1, area text "ab" and its
    // zero, title "T" and its zero, and a last zero that ends the list.
    EXPECT_EQ(out.substr(WordAt(out, 10), 9), Bytes({1, 5, 1, 0x61, 0x62, 0, 0x54, 0, 0}));
}

// A library as the simulator's tools leave it: parts out of order, a marker of 2, odd
// header bytes, single zero bytes inside both blocks, double-byte titles.
TEST_F(TVisTest, RewritesHeaderAndMarkersAndKeepsEverythingElse)
{
    const std::string oldList = Bytes({'o', 0, 'l', 'd', 0, 7});
    const std::string tail = Bytes({0x10, 0, 0x20, 'X'});
    const std::string sjisTitle = "\x93\xfa\x96\x7b Tokyo"; // "Japan" in code page 932
    VisBytes raw;
    // A wrong size word, a zero fixed-block offset and a stray word at 16; the writer must replace
    // all three with values of its own.
    raw.Word(0, 999).Word(8, 0).Word(16, 0xABCD);
    // Append places the bytes and returns their offset, which the header word then points at;
    // parts are appended tail first, so their file order differs from the canonical one.
    raw.Word(12, raw.Append(tail + std::string(2, '\0')));
    raw.Word(10, raw.Append(VisBytes::Record(9, 3, "area1", "Default", 2) +
                            VisBytes::Record(0, 0, "area2", sjisTitle, 0x80) +
                            VisBytes::Record(4, 2, "", "Two") + '\0'));
    raw.Word(6, raw.Append("line1\r\nline2" + std::string(1, '\0')));
    raw.Word(4, raw.Append("My title" + std::string(1, '\0')));
    raw.Word(14, raw.Append(oldList + std::string(2, '\0')));
    Read(raw.Image());

    ASSERT_EQ(vis.Entries().size(), 3u);
    EXPECT_EQ(vis.Entries()[1]->Title, sjisTitle);
    EXPECT_EQ(vis.Entries()[0]->GetState(), 3);
    EXPECT_EQ(vis.OldList(), oldList);
    EXPECT_EQ(vis.TailBlock(), tail);

    // The canonical output has the parts in order and default markers, yet keeps every text, state
    // and attribute byte read in.
    const std::string out = Written();
    EXPECT_EQ(out, VisBytes::Canonical("My title", "line1\r\nline2", oldList,
                                       VisBytes::Record(9, 3, "area1", "Default") +
                                           VisBytes::Record(0, 0, "area2", sjisTitle) +
                                           VisBytes::Record(4, 2, "", "Two"),
                                       tail));
    // Reading our own file and writing it again changes nothing.
    Read(out);
    EXPECT_EQ(Written(), out);
}

TEST_F(TVisTest, SaveOldListOffWritesNoOldListButKeepsItInMemory)
{
    const std::string oldList = Bytes({'d', 0, 'e'});
    Read(VisBytes::Canonical("t", "", oldList, VisBytes::Record(0, 1, "a", "A"), "tail"));
    vis.SaveOldList = false;
    const std::string off = Written();
    // With the option off the old list is written as a single zero byte, and the area list starts
    // right after it.
    EXPECT_EQ(off[WordAt(off, 14)], '\0');
    EXPECT_EQ(WordAt(off, 10), WordAt(off, 14) + 1);
    // The tail is still written, followed by its two zero bytes.
    EXPECT_EQ(off.substr(WordAt(off, 12)), "tail" + std::string(2, '\0'));

    vis.SaveOldList = true;
    EXPECT_EQ(Written(),
              VisBytes::Canonical("t", "", oldList, VisBytes::Record(0, 1, "a", "A"), "tail"));

    vis.SaveOldList = false;
    // The option only affects writing; it is the re-read of an image written with it off that
    // yields an empty old list.
    Read(Written());
    EXPECT_TRUE(vis.OldList().empty());
}

// The libraries the page tests and the fuzzer start from: what is read is written in
// our layout, and that reads back to the same library and writes to the same bytes.
TEST_F(TVisTest, FixtureLibrariesComeBackThroughMemory)
{
    // The data folder comes from the ORVIK_TEST_DATA environment variable; the seeds folder must
    // hold at least four files besides world.vis.
    const fs::path data = fs::path(std::getenv("ORVIK_TEST_DATA")) / "scenery";
    std::vector<fs::path> files = {data / "world.vis"};
    for (const auto& seed : fs::directory_iterator(data / "seeds"))
        files.push_back(seed.path());
    ASSERT_GE(files.size(), 5u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        // The whole file is read as binary, so zero bytes and high bytes reach ReadImage
        // unchanged.
        Read({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        const std::string first = Written();

        scenery::TVis again;
        ASSERT_EQ(again.ReadImage(first), scenery::TVis::LoadResult::Ok) << messages::English(again.LoadFailure());
        EXPECT_EQ(again.Title, vis.Title);
        EXPECT_EQ(again.Description, vis.Description);
        EXPECT_EQ(again.OldList(), vis.OldList());
        EXPECT_EQ(again.TailBlock(), vis.TailBlock());
        ASSERT_EQ(again.Entries().size(), vis.Entries().size());
        for (std::size_t i = 0; i < vis.Entries().size(); ++i) {
            const scenery::TScenery& a = *vis.Entries()[i];
            const scenery::TScenery& b = *again.Entries()[i];
            EXPECT_EQ(std::tie(a.Title, a.AreaText, a.State, a.Attribute),
                      std::tie(b.Title, b.AreaText, b.State, b.Attribute))
                << "entry " << i;
        }
        // The canonical layout is a fixed point: a second read and write gives the same bytes as
        // the first write.
        EXPECT_EQ(again.WriteImage().Bytes, first);
    }
}

// An image held in memory has no path of its own: the library keeps its name, and a
// refusal names it.
TEST_F(TVisTest, ReadImageKeepsTheFileNameThatItsRefusalNames)
{
    Read(VisBytes::Canonical("T", "", "", VisBytes::Record(0, 1, "", "A"), ""));
    vis.FileName = LibPath;
    vis.Entries()[0]->Sleep();

    // 35 bytes are one short of the 36-byte header, so the image is refused even though the entry
    // was just put to sleep.
    EXPECT_EQ(vis.ReadImage(std::string(35, '\0')), scenery::TVis::LoadResult::Refused); // no whole header
    EXPECT_EQ(vis.FileName, LibPath);
    EXPECT_FALSE(vis.Modified);
    // The refusal drops the entries and clears Loaded and Modified, but keeps FileName and Title
    // from before.
    EXPECT_FALSE(vis.Loaded);
    EXPECT_TRUE(vis.Entries().empty());
    EXPECT_EQ(vis.Title, "T");
    EXPECT_NE(messages::English(vis.LoadFailure()).find(LibPath), std::string::npos) << messages::English(vis.LoadFailure());
    EXPECT_NE(messages::English(vis.LoadFailure()).find("header"), std::string::npos) << messages::English(vis.LoadFailure());
}

TEST_F(TVisTest, SleepWakeAndRemoveKeepFileOrderAndWakeWritesOne)
{
    LoadImage(VisBytes::Canonical("", "", "",
                                  VisBytes::Record(0, 3, "", "C") + VisBytes::Record(0, 1, "", "A") +
                                      VisBytes::Record(0, 0, "", "B") +
                                      VisBytes::Record(0, 1, "", "D"),
                                  ""));
    // Expected states after the calls below: C goes 3 to sleep and then wakes to 1, B wakes from 0
    // to 1, D sleeps from 1 to 0, and A is removed.
    auto& e = vis.Entries();
    scenery::TScenery* a = e[1].get();
    e[0]->Sleep();
    EXPECT_TRUE(vis.Modified);
    e[0]->Wake();
    e[2]->Wake();
    e[3]->Sleep();
    vis.Remove(a);
    EXPECT_EQ(vis.Entries().size(), 3u);

    const std::string out = SaveAndRead();
    // A successful save clears Modified.
    EXPECT_FALSE(vis.Modified);
    const std::string areas = VisBytes::Record(0, 1, "", "C") +
                              VisBytes::Record(0, 1, "", "B") +
                              VisBytes::Record(0, 0, "", "D") + '\0';
    EXPECT_EQ(out.substr(WordAt(out, 10), areas.size()), areas);
}

TEST_F(TVisTest, RemoveOfAForeignEntryChangesNothing)
{
    LoadImage(VisBytes::Canonical("", "", "", VisBytes::Record(0, 1, "", "A"), ""));
    // The stranger names this library and has A's title but is not among its entries, so Remove
    // leaves the one real entry and Modified untouched.
    scenery::TScenery stranger(&vis, "A", "", 1, 0);
    vis.Remove(&stranger);
    EXPECT_EQ(vis.Entries().size(), 1u);
    EXPECT_FALSE(vis.Modified);
}

TEST_F(TVisTest, BackupKeepsExactlyOneGeneration)
{
    const std::string first = VisBytes::Canonical("first", "", "", "", "");
    prefix.WriteFile("FSFW/scenery/new.bk$", "older backup");
    LoadImage(first);
    vis.Title = "second";

    // Nothing at the path: no backup, and a backup found there is not ours to drop.
    const std::string written = SaveAndRead("C:\\FSFW\\scenery\\new.vis", "FSFW/scenery/new.vis");
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/new.bk$"), "older backup");

    // world.vis on disk still holds the loaded "first" bytes, which become its backup.
    SaveAndRead();
    EXPECT_EQ(prefix.ReadFile(BackupFile), first);
    vis.Title = "third";
    const std::string third = SaveAndRead();
    // Each save backs up the file as it stood just before, so only one generation is kept.
    EXPECT_EQ(prefix.ReadFile(BackupFile), written); // the library before this save
    EXPECT_EQ(third, VisBytes::Canonical("third", "", "", "", ""));
    EXPECT_EQ(vis.FileName, LibPath);
}

// Libraries copied from a CD are read-only; in a folder we may write they are saved,
// with their backup, and keep their permissions. A read-only backup is replaced.
TEST_F(TVisTest, ReadOnlyLibraryAndBackupAreSavedAndKeepTheirPermissions)
{
    namespace fs = std::filesystem;
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms writable = readOnly | fs::perms::owner_write;
    struct Case {
        const char* what;
        fs::perms library;
        fs::perms backup;
    };
    const Case cases[] = {
        {"read-only library", readOnly, writable},
        {"read-only backup", writable, readOnly},
        {"both read-only", readOnly, readOnly},
    };
    const std::string before = VisBytes::Canonical("before", "", "", "", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path library = prefix.HostPath(LibFile);
        const fs::path backup = prefix.HostPath(BackupFile);
        // Files left read-only by the previous case are made writable again, so WriteFile and
        // LoadImage can replace them.
        for (const fs::path& file : {library, backup}) {
            if (fs::exists(file))
                fs::permissions(file, writable);
        }
        prefix.WriteFile(BackupFile, "older backup");
        fs::permissions(backup, c.backup);
        LoadImage(before);
        // The library's permissions are set after loading, since LoadImage writes the file first.
        fs::permissions(library, c.library);
        vis.Title = "after";

        EXPECT_NO_THROW(vis.Save());
        EXPECT_EQ(prefix.ReadFile(LibFile), VisBytes::Canonical("after", "", "", "", ""));
        EXPECT_EQ(prefix.ReadFile(BackupFile), before);
        EXPECT_EQ(fs::status(library).permissions(), c.library);
        // The backup takes the library's permissions, not the backup's old ones, because it is the
        // old library file.
        EXPECT_EQ(fs::status(backup).permissions(), c.library) << "the backup is the library as it was";
        EXPECT_FALSE(vis.Modified);
    }
}

// A folder we may not write in: the message names the folder, and nothing changes.
TEST_F(TVisTest, LibraryInAFolderWeCannotWriteNamesTheFolder)
{
    namespace fs = std::filesystem;
    const std::string image = VisBytes::Canonical("x", "", "", "", "");
    LoadImage(image);
    prefix.WriteFile(BackupFile, "older backup");
    const fs::path folder = prefix.HostPath("FSFW/scenery");
    // All three write bits are removed from the folder itself, so no new file can be created in
    // it.
    const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    vis.Title = "changed";
    vis.Modified = true;
    {
        // Permission bits stop everyone but root; the immutable flag stops root too.
        fs::permissions(folder, writeBits, fs::perm_options::remove);
        aircrafttest::ImmutableFile locked(folder);
        // Without the immutable flag a root run would still write there, so the bit is given back
        // and the test is skipped.
        if (!locked.Active() && geteuid() == 0) {
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
            GTEST_SKIP() << "running as root without the immutable flag";
        }
        // The inner block ends the life of locked before the write bit is added back after it.
        try {
            vis.Save();
            ADD_FAILURE() << "saved";
        } catch (const platform::FileCreateError& e) {
            EXPECT_NE(std::string(e.what()).find("the folder C:\\FSFW\\scenery is not writable"), std::string::npos)
                << e.what();
        }
    }
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(vis.Modified);
    EXPECT_EQ(prefix.ReadFile(LibFile), image);
    EXPECT_EQ(prefix.ReadFile(BackupFile), "older backup");
    // Only the library and its backup remain in the folder: a failed save leaves no other file
    // behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"world.bk$", "world.vis"}));
}

TEST_F(TVisTest, BackupOfANameWithoutExtensionAddsTheExtension)
{
    const std::string image = VisBytes::Canonical("x", "", "", "", "");
    // A name without an extension gets .bk$ added for its backup: library becomes library.bk$.
    prefix.WriteFile("FSFW/scenery/library", image);
    ASSERT_EQ(vis.Load("C:\\FSFW\\scenery\\library"), scenery::TVis::LoadResult::Ok);
    vis.Save();
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/library.bk$"), image);
}

TEST_F(TVisTest, SaveBeforeAnyLoadIsRefusedQuietly)
{
    vis.Modified = true;
    // With nothing ever loaded, Save and SaveAs do nothing and throw nothing; Modified stays set
    // and FileName stays empty.
    EXPECT_NO_THROW(vis.Save());
    EXPECT_NO_THROW(vis.SaveAs(LibPath));
    EXPECT_FALSE(prefix.Exists(LibFile));
    EXPECT_TRUE(vis.Modified);
    EXPECT_EQ(vis.FileName, "");

    EXPECT_EQ(vis.Load("C:\\FSFW\\scenery\\missing.vis"), scenery::TVis::LoadResult::CannotOpen);
    // After a load that could not open the file, FileName is set, yet SaveAs still writes nothing
    // and does not take the new path.
    EXPECT_NO_THROW(vis.SaveAs(LibPath));
    EXPECT_FALSE(prefix.Exists(LibFile));
    EXPECT_EQ(vis.FileName, "C:\\FSFW\\scenery\\missing.vis");
}

TEST_F(TVisTest, FailedLoadEmptiesEntriesAndKeepsTheHeaderTexts)
{
    LoadImage(VisBytes::Canonical("T", "D", "old", VisBytes::Record(0, 1, "", "A"), "tail"));
    vis.Entries()[0]->Sleep();

    EXPECT_EQ(vis.Load("C:\\FSFW\\scenery\\missing.vis"), scenery::TVis::LoadResult::CannotOpen);
    EXPECT_TRUE(vis.Entries().empty());
    EXPECT_FALSE(vis.Loaded);
    EXPECT_FALSE(vis.Modified);
    EXPECT_EQ(vis.FileName, "C:\\FSFW\\scenery\\missing.vis");
    // A file that could not be opened leaves LoadFailure empty, unlike a refused one, while the
    // header texts, old list and tail of the last library stay.
    EXPECT_TRUE(vis.LoadFailure().Empty());
    EXPECT_EQ(vis.Title, "T");
    EXPECT_EQ(vis.Description, "D");
    EXPECT_EQ(vis.OldList(), "old");
    EXPECT_EQ(vis.TailBlock(), "tail");
}

// A refused file leaves the model as a file that could not be opened does, and says why.
TEST_F(TVisTest, RefusedLoadNamesTheFileAndKeepsTheHeaderTexts)
{
    LoadImage(VisBytes::Canonical("T", "D", "", VisBytes::Record(0, 1, "", "A"), ""));
    // One byte over the buffer size is enough for a refusal.
    prefix.WriteFile("FSFW/scenery/big.vis", std::string(scenery::TVis::BufferSize + 1, '\x01'));

    EXPECT_EQ(vis.Load("C:\\FSFW\\scenery\\big.vis"), scenery::TVis::LoadResult::Refused);
    EXPECT_FALSE(vis.Loaded);
    EXPECT_TRUE(vis.Entries().empty());
    EXPECT_EQ(vis.Title, "T");
    EXPECT_NE(messages::English(vis.LoadFailure()).find("C:\\FSFW\\scenery\\big.vis"), std::string::npos);
    EXPECT_NE(messages::English(vis.LoadFailure()).find("30720"), std::string::npos);
    // A save after a refused load writes nothing, so the file keeps its oversized length.
    vis.SaveAs("C:\\FSFW\\scenery\\big.vis");
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/big.vis").size(), scenery::TVis::BufferSize + 1);
}

class TVisSaveFailureTest : public TVisTest {
protected:
    void SetUp() override
    {
        // The loaded library sits beside an older backup, and the sleep marks it modified, so a
        // save would replace both files.
        original = VisBytes::Canonical("T", "", "", VisBytes::Record(0, 1, "a", "A"), "");
        prefix.WriteFile(BackupFile, "previous backup");
        LoadImage(original);
        vis.Entries()[0]->Sleep();
    }

    // The failed save changed neither the model's state nor any file.
    void ExpectNothingChanged()
    {
        // A failed save must leave Modified set, the path, and both files on disk as they were.
        EXPECT_TRUE(vis.Modified);
        EXPECT_EQ(vis.FileName, LibPath);
        EXPECT_EQ(prefix.ReadFile(LibFile), original);
        EXPECT_EQ(prefix.ReadFile(BackupFile), "previous backup");
    }

    std::string original;
};

TEST_F(TVisSaveFailureTest, UnwritablePathThrowsAndChangesNothing)
{
    // The folder does not exist, so the file cannot be created and the save throws.
    EXPECT_THROW(vis.SaveAs("C:\\NoSuchFolder\\world.vis"), platform::FileCreateError);
    ExpectNothingChanged();
}

TEST_F(TVisSaveFailureTest, TextsBeyondTheirCapacityAreRefusedBeforeWriting)
{
    struct Case {
        const char* name;
        void (*spoil)(scenery::TVis&);
    };
    const Case cases[] = {
        {"title", [](scenery::TVis& v) { v.Title = std::string(256, 'x'); }},
        {"description", [](scenery::TVis& v) { v.Description = std::string(1024, 'x'); }},
        {"area title", [](scenery::TVis& v) { v.Entries()[0]->Title = std::string(256, 'x'); }},
        {"area text", [](scenery::TVis& v) { v.Entries()[0]->AreaText = std::string(1024, 'x'); }},
        {"zero byte", [](scenery::TVis& v) { v.Title = std::string("a\0b", 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenery::TVis fresh;
        ASSERT_EQ(fresh.Load(LibPath), scenery::TVis::LoadResult::Ok);
        fresh.Modified = true;
        c.spoil(fresh);
        // WriteImage refuses before any file is touched: no bytes, and a refusal that Save then
        // reports.
        const scenery::TVis::FileImage image = fresh.WriteImage();
        EXPECT_TRUE(image.Bytes.empty());
        ASSERT_FALSE(image.Refusal.Empty());
        try {
            fresh.Save();
            ADD_FAILURE() << "saved";
        } catch (const platform::FileCreateError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(LibPath), std::string::npos) << what;
            // The thrown message names the path first and ends with the refusal's English text.
            EXPECT_TRUE(what.ends_with(messages::English(image.Refusal))) << what;
        }
        EXPECT_TRUE(fresh.Modified);
        EXPECT_EQ(prefix.ReadFile(LibFile), original);
        EXPECT_EQ(prefix.ReadFile(BackupFile), "previous backup");
    }
    // The largest texts the file holds are written.
    vis.Title = std::string(255, 'x');
    vis.Description = std::string(1023, 'y');
    vis.Save();
    EXPECT_FALSE(vis.Modified);
    ASSERT_EQ(vis.Load(LibPath), scenery::TVis::LoadResult::Ok);
    EXPECT_EQ(vis.Description, std::string(1023, 'y'));
}

// Both blocks may point at the same bytes; written out separately they no longer fit.
TEST_F(TVisSaveFailureTest, ImageLargerThanTheBufferIsRefused)
{
    VisBytes raw;
    // The title is a single zero byte at offset 36; the description and area list both point at
    // that zero, so they read as empty.
    raw.Word(4, raw.Append(std::string(1, '\0')));
    raw.Word(6, 36);
    raw.Word(10, 36);
    const std::size_t block = raw.Append(std::string(16000, 'b') + std::string(2, '\0'));
    // The tail and the old list share one block of 16002 bytes; written out as two copies they
    // make an image of over 32000 bytes, which the save refuses.
    raw.Word(12, block).Word(14, block);
    prefix.WriteFile(LibFile, raw.Image());
    ASSERT_EQ(vis.Load(LibPath), scenery::TVis::LoadResult::Ok) << messages::English(vis.LoadFailure());
    try {
        vis.Save();
        ADD_FAILURE() << "saved";
    } catch (const platform::FileCreateError& e) {
        EXPECT_NE(std::string(e.what()).find("30720"), std::string::npos) << e.what();
    }
    EXPECT_EQ(prefix.ReadFile(LibFile), raw.Image());
    EXPECT_EQ(prefix.ReadFile(BackupFile), "previous backup");

    // Without the old list only one copy of the block is written, so the save succeeds and the
    // backup holds the hand-built image.
    vis.SaveOldList = false; // now it fits
    vis.Save();
    EXPECT_FALSE(vis.Modified);
    EXPECT_EQ(prefix.ReadFile(BackupFile), raw.Image());
}

} // namespace

namespace {

// Another program and the library: what the model tells before a save.
TEST_F(TVisTest, TellsWhetherAnotherProgramChangedTheFileSinceLoadOrSave)
{
    const std::string image = VisBytes::Canonical("Title", "", "", "", "");
    LoadImage(image);
    const auto file = prefix.HostPath(LibFile);
    EXPECT_EQ(vis.DiskChangeSinceLoad(), platform::DiskChange::Unchanged);

    // The same bytes written again: nothing to lose by saving over them.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
    // A new modification time with the same bytes counts as Touched, not Changed.
    EXPECT_EQ(vis.DiskChangeSinceLoad(), platform::DiskChange::Touched);

    // Other bytes of the same size, with the old time put back, still count.
    const auto time = std::filesystem::last_write_time(file);
    std::string other = image;
    other.back() ^= 1;
    prefix.WriteFile(LibFile, other);
    std::filesystem::last_write_time(file, time);
    // Same size, old time put back, one bit changed: the model still sees Changed, so it looks at
    // the bytes, not only time and size.
    EXPECT_EQ(vis.DiskChangeSinceLoad(), platform::DiskChange::Changed);
    EXPECT_EQ(prefix.ReadFile(LibFile), other) << "asking writes nothing";

    vis.Save();
    EXPECT_EQ(prefix.ReadFile(LibFile), image);
    // A save takes what it wrote as the new base for the comparison.
    EXPECT_EQ(vis.DiskChangeSinceLoad(), platform::DiskChange::Unchanged) << "what was saved is what is loaded";
    std::filesystem::remove(file);
    // A deleted file is reported as Gone.
    EXPECT_EQ(vis.DiskChangeSinceLoad(), platform::DiskChange::Gone);
}

} // namespace

namespace {

TEST_F(TVisTest, UndoGivesAreasTheirStatesAndDeletedEntriesTheirPlaces)
{
    const std::string image = VisBytes::Canonical(
        "Lib", "", "",
        VisBytes::Record(0, 3, "a", "Default") + VisBytes::Record(0, 1, "b", "Second") +
            VisBytes::Record(0, 1, "c", "Third") + VisBytes::Record(0, 0, "d", "Fourth"),
        "");
    LoadImage(image);
    std::vector<scenery::TScenery*> areas;
    for (const auto& entry : vis.Entries())
        areas.push_back(entry.get());
    ASSERT_EQ(areas.size(), 4u);

    history::UndoHistory history;
    // Sleep of the default area and the second, as the page's arrow does.
    std::vector<std::pair<scenery::TScenery*, std::uint8_t>> before{{areas[0], areas[0]->State}, {areas[1], areas[1]->State}};
    areas[0]->Sleep();
    areas[1]->Sleep();
    history.Record(std::make_unique<scenery::SceneryStateStep>(before, true));
    // Delete of the third and the first.
    std::vector<scenery::TVis::Detached> deleted;
    // The third area is detached before the first; each Detached record carries what undo needs to
    // put the entry back in its place.
    deleted.push_back(vis.Detach(areas[2]));
    deleted.push_back(vis.Detach(areas[0]));
    history.Record(std::make_unique<scenery::SceneryDeleteStep>(vis, std::move(deleted)));
    // The undo text counts the deleted areas: two here.
    EXPECT_EQ(history.UndoText(), "Undo Delete of 2 Scenery Areas");

    ASSERT_TRUE(history.Undo().done);
    // The first undo puts the deleted entries back, the second restores the states from before the
    // sleep.
    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(history.RedoText(), "Redo Sleep of 2 Scenery Areas");
    // After both undos the saved bytes equal the loaded image, with the default area's state 3
    // restored too.
    EXPECT_EQ(SaveAndRead(), image) << "the library as it was loaded, default scenery included";

    ASSERT_TRUE(history.Redo().done);
    ASSERT_TRUE(history.Redo().done);
    ASSERT_EQ(vis.Entries().size(), 2u);
    // After both redos only Second and Fourth remain, in file order, with Second asleep at state
    // 0.
    EXPECT_EQ(vis.Entries()[0]->Title, "Second");
    EXPECT_EQ(vis.Entries()[0]->State, 0);
    EXPECT_EQ(vis.Entries()[1]->Title, "Fourth");
    EXPECT_TRUE(vis.Modified);
}

} // namespace
