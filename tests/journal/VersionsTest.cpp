// SPDX-License-Identifier: GPL-2.0-or-later
// Versions of the library and the panel set: kept by their saves through the
// keeper, stored once per content, read back byte for byte, and pruned.
#include "journal/Journal.h"
#include "journal/Recording.h"
#include "journal/RecordingKeeper.h"
#include "journal/Versions.h"
#include "messages/Message.h"
#include "panels/TFSPanels.h"
#include "platform/Errors.h"
#include "scenery/TVis.h"
#include "IoFaultInjector.h"
#include "SampleLibrary.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using journal::Journal;
using journal::Versions;

// Versions are looked up per installation, so a key differing only in the second member, as the
// "C:\\FS5" cases below show, sees none of these.
const journal::Installation Fs95{"/prefix", "C:\\FSFW"};

// Each test gets a fresh journal at the default file. The journal's clock reads now_, so a test
// sets the time of each save or kept version by changing that field.
class VersionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages::Outcome opened = messages::Outcome::Done();
        journal_ = Journal::Open(Journal::DefaultFile(), opened);
        ASSERT_TRUE(journal_);
        // The clock reads now_ on each call rather than once, so the ++now_ and now_ += steps in
        // the tests take effect on later saves.
        journal_->SetClock([this] { return now_; });
    }

    // Uses EXPECT rather than ASSERT because the helper returns a value. The tests show the list
    // coming back newest first.
    std::vector<journal::Version> List(const char* kind, journal::Installation where = Fs95)
    {
        std::vector<journal::Version> versions;
        EXPECT_TRUE(Versions(*journal_).List(where, kind, versions).IsDone());
        return versions;
    }

    // Opens its own SQLite connection to the journal file to look at the rows directly. It reads
    // column 0 of the first row only, so the query must yield a single value such as a count.
    long long Count(const char* sql)
    {
        sqlite3* db = nullptr;
        sqlite3_open(Journal::DefaultFile().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        sqlite3_step(stmt);
        const long long count = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return count;
    }

    testsupport::TempPrefix prefix;
    std::unique_ptr<Journal> journal_;
    std::int64_t now_ = 1'000'000'000'000;
};

TEST_F(VersionsTest, ASaveKeepsTheBytesItReplacesAndTheyComeBackByteForByte)
{
    const std::string original = testsupport::SampleLibrary();
    prefix.WriteFile("FSFW/scenery/world.vis", original);
    scenery::TVis vis;
    ASSERT_EQ(vis.Load("C:\\FSFW\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);

    journal::Recording recording(*journal_);
    ASSERT_TRUE(recording.Begin({Fs95, journal::Origin::CommandLine, "", "sleep", "scenery", {}}).IsDone());
    journal::RecordingKeeper keeper(*journal_, recording);
    vis.Keeper = &keeper;
    vis.Entries()[0]->Sleep();
    vis.Save();
    // Moves the clock so the second save is recorded at a later time than the first.
    ++now_;
    vis.Entries()[0]->Wake();
    vis.Save(); // the same bytes as the first save replaced: stored once
    ASSERT_TRUE(recording.Finish(messages::Outcome::Done()).IsDone());

    const auto versions = List(journal::LibraryKind);
    ASSERT_EQ(versions.size(), 2u);
    // Newest first, so versions[1] holds the bytes the first save replaced, which are the original
    // file.
    EXPECT_GT(versions[0].id, versions[1].id);
    EXPECT_EQ(versions[1].path, "C:\\FSFW\\scenery\\world.vis");
    EXPECT_EQ(versions[1].entry, recording.Id());
    std::optional<journal::Version> version;
    std::string bytes;
    ASSERT_TRUE(Versions(*journal_).Read(Fs95, journal::LibraryKind, versions[1].id, version, bytes).IsDone());
    ASSERT_TRUE(version);
    EXPECT_EQ(bytes, original);
    // There are two contents: the original (kept by the first save, and equal to what the second
    // save writes after Wake) and the slept bytes (kept by the second save). The shared original
    // is stored only once.
    EXPECT_EQ(Count("SELECT count(*) FROM contents"), 2);
    // Another installation's number reads as none.
    ASSERT_TRUE(Versions(*journal_).Read({"/prefix", "C:\\FS5"}, journal::LibraryKind, versions[1].id, version, bytes)
                    .IsDone());
    // A number from another installation still ends Done, but the version stays empty.
    EXPECT_FALSE(version);
    // The library file is one the change touched.
    std::optional<journal::EntryDetail> detail;
    ASSERT_TRUE(journal_->Detail(recording.Id(), detail).IsDone());
    ASSERT_EQ(detail->files.size(), 1u);
    // Both saves fall under one recorded change, so the file appears once, and its before state is
    // the file as it was before the first save.
    EXPECT_EQ(detail->files[0].before->hash, platform::HashBytes(original));
}

TEST_F(VersionsTest, APanelSetSaveKeepsTheOldFileAndAFileMadeNewKeepsNothing)
{
    panels::TFSPanels set;
    prefix.MakeFolder("FSFW/panels");
    set.Load("C:\\FSFW");
    journal::Recording recording(*journal_);
    ASSERT_TRUE(recording.Begin({Fs95, journal::Origin::Window, "", "panels", "panels", {}}).IsDone());
    journal::RecordingKeeper keeper(*journal_, recording);
    set.Keeper = &keeper;
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('0', "CESSNA", "Cessna"));
    set.Save();
    // The first save creates the file, so there are no earlier bytes and nothing is kept.
    EXPECT_TRUE(List(journal::PanelSetKind).empty());
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('1', "GLIDER", "Glider"));
    set.Save();
    const auto versions = List(journal::PanelSetKind);
    ASSERT_EQ(versions.size(), 1u);
    std::optional<journal::Version> version;
    std::string bytes;
    ASSERT_TRUE(Versions(*journal_).Read(Fs95, journal::PanelSetKind, versions[0].id, version, bytes).IsDone());
    // The kept version is the one-entry file written by the first save: a tab-separated line
    // ending in CRLF.
    EXPECT_EQ(bytes, "0\tCESSNA\tCessna\r\n");
}

TEST_F(VersionsTest, AVersionThatCannotBeKeptStopsTheSave)
{
    const std::string original = testsupport::SampleLibrary();
    prefix.WriteFile("FSFW/scenery/world.vis", original);
    scenery::TVis vis;
    ASSERT_EQ(vis.Load("C:\\FSFW\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);
    journal::Recording recording(*journal_);
    ASSERT_TRUE(recording.Begin({Fs95, journal::Origin::CommandLine, "", "sleep", "scenery", {}}).IsDone());
    journal::RecordingKeeper keeper(*journal_, recording);
    vis.Keeper = &keeper;
    vis.Entries()[0]->Sleep();
    {
        // Injects ENOSPC into a write only while this object is in scope. The block's closing
        // brace ends the fault before the checks that follow.
        const testsupport::IoFaultInjector full(platform::IoCall::Write, 1, ENOSPC);
        try {
            vis.Save();
            ADD_FAILURE() << "the save went on";
        } catch (const platform::FileCreateError& e) {
            EXPECT_NE(std::string(e.what()).find("the disk is full"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(Journal::DefaultFile().string()), std::string::npos) << e.what();
        }
    }
    // The journal could not keep the version, so the scenery file was never replaced and the
    // library stays marked as modified.
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/world.vis"), original);
    EXPECT_TRUE(vis.Modified);
}

TEST_F(VersionsTest, PruningDropsTheOldestBeyondTheSizeOrAgeButNeverTheNewestFew)
{
    // From the test's own numbers, the limits are 1000 bytes per installation, an age of 10'000
    // clock units, and the newest 3 of each kind always kept.
    const journal::KeepLimits limits{1000, 10'000, 3};
    // Each kept version gets its own later time, so the order of the calls below is the order from
    // oldest to newest.
    const auto keep = [&](const char* kind, std::size_t size, char fill, const journal::Installation& where = Fs95) {
        ++now_;
        ASSERT_TRUE(Versions(*journal_, limits).Keep(where, kind, "C:\\FSFW\\f", std::string(size, fill), std::nullopt)
                        .IsDone());
    };
    const auto sizes = [&](const char* kind) {
        std::vector<std::int64_t> seen;
        for (const auto& version : List(kind))
            seen.push_back(version.size);
        return seen;
    };
    using V = std::vector<std::int64_t>;
    // By size: 400 + 300 + 200 + 100 = 1000 fits; one more drops the oldest.
    keep(journal::LibraryKind, 100, 'a');
    keep(journal::LibraryKind, 200, 'b');
    keep(journal::LibraryKind, 300, 'c');
    keep(journal::LibraryKind, 400, 'd');
    EXPECT_EQ(sizes(journal::LibraryKind), (V{400, 300, 200, 100}));
    keep(journal::LibraryKind, 100, 'e');
    // 100 + 400 + 300 + 200 + 100 = 1100 exceeds 1000, so the oldest, the first 100, goes and the
    // total is back to 1000.
    EXPECT_EQ(sizes(journal::LibraryKind), (V{100, 400, 300, 200}));
    // The newest three of a kind stay whatever they weigh; the panel set's count
    // toward the installation's bytes too.
    keep(journal::PanelSetKind, 2000, 'p');
    EXPECT_EQ(sizes(journal::PanelSetKind), (V{2000}));
    // With 2000 bytes of panel set, the installation is over the limit whatever the library keeps.
    // Its oldest (200) goes, but the newest three (100, 400, 300) stay even though 2800 is still
    // above 1000.
    EXPECT_EQ(sizes(journal::LibraryKind), (V{100, 400, 300}));
    // Another installation's versions are its own.
    keep(journal::LibraryKind, 900, 'z', {"/prefix", "C:\\FS5"});
    // The 900 bytes count only toward the "C:\\FS5" installation, so nothing of Fs95 is pruned.
    EXPECT_EQ(sizes(journal::LibraryKind), (V{100, 400, 300}));
    // By age: past the limit only the newest three remain.
    keep(journal::PanelSetKind, 1, 'q');
    keep(journal::PanelSetKind, 1, 'r');
    // Moves the clock past the 10'000 age limit, so the 2000, q and r are all old when s is kept.
    // Only the 2000 falls outside the newest three.
    now_ += 20'000;
    keep(journal::PanelSetKind, 1, 's');
    // The remaining contents are the three library fills, the "C:\\FS5" one, and q, r and s, which
    // makes 7. The contents of a, b and p went with their versions.
    EXPECT_EQ(sizes(journal::PanelSetKind), (V{1, 1, 1}));
    // Contents no version holds are gone with them.
    EXPECT_EQ(Count("SELECT count(*) FROM contents"), 7);
}

} // namespace
