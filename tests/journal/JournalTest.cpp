// SPDX-License-Identifier: GPL-2.0-or-later
// The journal's entries: begun, progressed, completed or left interrupted, and read
// back newest first with the filters the history offers.
#include "journal/Journal.h"
#include "journal/Recording.h"
#include "messages/Message.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using journal::AddonChange;
using journal::EntryState;
using journal::Installation;
using journal::Journal;

// Both installations share the host prefix and differ only in their drive path, so filters have to
// tell them apart by that path.
const Installation Fs95{"/prefix", "C:\\FSFW"};
const Installation Fs5{"/prefix", "C:\\FLTSIM5"};
// %1 is filled in from the message's arguments, so Message(NoRoom, {"PIPER.AIR"}) reads "No room
// for PIPER.AIR".
constexpr messages::Text NoRoom = ORVIK_MESSAGE("Message", "No room for %1");

journal::NewEntry Entry(const Installation& where, const std::string& operation, const std::string& kind,
                        std::vector<AddonChange> addons)
{
    // The stored command is "orvik-manager " followed by the operation, as History later returns
    // it.
    return {where, journal::Origin::CommandLine, "orvik-manager " + operation, operation, kind, std::move(addons)};
}

class JournalTest : public ::testing::Test {
protected:
    std::unique_ptr<Journal> OpenJournal()
    {
        // A failed open is recorded as a failure and returns null, so callers check the pointer
        // before use.
        messages::Outcome opened = messages::Outcome::Done();
        auto journal = Journal::Open(Journal::DefaultFile(), opened);
        EXPECT_TRUE(opened.IsDone()) << messages::English(opened.Reason());
        return journal;
    }

    std::vector<journal::EntrySummary> History(Journal& journal, journal::HistoryQuery query = {})
    {
        std::vector<journal::EntrySummary> entries;
        EXPECT_TRUE(journal.History(query, entries).IsDone());
        return entries;
    }

    testsupport::TempPrefix prefix;
};

TEST_F(JournalTest, LivesInTheDataFolderAndKeepsItsSchemaVersion)
{
    auto journal = OpenJournal();
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->File(), prefix.DataHome() / "MIRELTA" / "history.sqlite");
    // The journal is closed before the raw SQLite connection opens the file, so both never hold it
    // at once.
    journal.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((prefix.DataHome() / "MIRELTA" / "history.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), Journal::SchemaVersion);
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    // A database of a newer program is refused, and left as it is.
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    messages::Outcome opened = messages::Outcome::Done();
    EXPECT_FALSE(Journal::Open(Journal::DefaultFile(), opened));
    EXPECT_NE(messages::English(opened.Reason()).find("written by a newer version"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Journal::DefaultFile()));
}

TEST_F(JournalTest, AChangeIsRecordedWithItsAddonsFilesAndOutcome)
{
    prefix.WriteFile("FSFW/pilots/CESSNA.AIR", "air");
    prefix.WriteFile("FSFW/pilots/CESSNA.MDL", "model");
    auto journal = OpenJournal();
    journal::Recording recording(*journal);
    ASSERT_TRUE(recording.Begin(Entry(Fs95, "sleep", "aircraft",
                                      {{"aircraft", "sleep", "CESSNA.AIR", "Cessna", false},
                                       {"aircraft", "sleep", "PIPER.AIR", "Piper Cub", false}}))
                    .IsDone());
    // Before records size and hash of the named files as they were, before anything is changed.
    recording.Before({"C:\\FSFW\\pilots\\CESSNA.AIR", "C:\\FSFW\\pilots\\CESSNA.MDL"});
    std::filesystem::remove(prefix.HostPath("FSFW/pilots/CESSNA.MDL"));
    prefix.WriteFile("FSFW/garage/CESSNA.LZH", "archive");
    // Done(0, ...) marks the first addon done and names the file it wrote.
    ASSERT_TRUE(recording.Done(0, {"C:\\FSFW\\garage\\CESSNA.LZH"}).IsDone());
    // CESSNA.AIR changes after Done, and the after hash checked below is that of the changed
    // bytes, so after states are taken when the entry finishes, not at Done.
    prefix.WriteFile("FSFW/pilots/CESSNA.AIR", "air, changed");
    // Finish with Partly stores a reason message and the file it concerns.
    ASSERT_TRUE(recording.Finish(messages::Outcome::Partly(messages::Message(NoRoom, {"PIPER.AIR"}),
                                                           "C:\\FSFW\\garage\\PIPER.AIR"))
                    .IsDone());

    const auto entries = History(*journal);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].state, EntryState::Partly);
    EXPECT_EQ(entries[0].reason, "No room for PIPER.AIR");
    EXPECT_EQ(entries[0].reasonFile, "C:\\FSFW\\garage\\PIPER.AIR");
    EXPECT_EQ(entries[0].installation, Fs95);
    EXPECT_EQ(entries[0].command, "orvik-manager sleep");
    // addonCount counts both addons, done or not, and firstAddon is the title of the first one.
    EXPECT_EQ(entries[0].addonCount, 2);
    EXPECT_EQ(entries[0].firstAddon, "Cessna");
    ASSERT_TRUE(entries[0].endedMs);

    std::optional<journal::EntryDetail> detail;
    ASSERT_TRUE(journal->Detail(entries[0].id, detail).IsDone());
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->addons.size(), 2u);
    EXPECT_TRUE(detail->addons[0].done);
    EXPECT_FALSE(detail->addons[1].done);
    // The files come back sorted by path: "garage" sorts before "pilots", and CESSNA.AIR before
    // CESSNA.MDL, so the order is LZH, AIR, MDL.
    ASSERT_EQ(detail->files.size(), 3u); // by path
    const auto& lzh = detail->files[0];
    EXPECT_EQ(lzh.path, "C:\\FSFW\\garage\\CESSNA.LZH");
    // The archive had no earlier state, since it was not named in Before.
    EXPECT_FALSE(lzh.before);
    ASSERT_TRUE(lzh.after);
    EXPECT_EQ(lzh.after->hash, platform::HashBytes("archive"));
    const auto& air = detail->files[1];
    ASSERT_TRUE(air.before && air.after);
    EXPECT_EQ(air.before->hash, platform::HashBytes("air"));
    EXPECT_EQ(air.after->hash, platform::HashBytes("air, changed"));
    const auto& model = detail->files[2];
    ASSERT_TRUE(model.before);
    // "model" is 5 bytes; the file was removed, so it has a before state and no after.
    EXPECT_EQ(model.before->size, 5u);
    EXPECT_FALSE(model.after);
}

TEST_F(JournalTest, AnEntryNeverCompletedReadsAsInterruptedWithWhatWasDone)
{
    {
        auto journal = OpenJournal();
        journal::Recording recording(*journal);
        ASSERT_TRUE(recording.Begin(Entry(Fs95, "wake", "situation",
                                          {{"situation", "wake", "A.STN", "", false},
                                           {"situation", "wake", "B.STN", "", false}}))
                        .IsDone());
        // The block ends without Finish, so the entry is never completed and Recording leaves it
        // open.
        ASSERT_TRUE(recording.Done(0, {"C:\\FSFW\\pilots\\A.STN"}).IsDone());
        // The run ends here, as a killed one would.
    }
    auto journal = OpenJournal();
    const auto entries = History(*journal);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].state, EntryState::Interrupted);
    EXPECT_STREQ(journal::StateWord(entries[0].state), "interrupted");
    // An interrupted entry has no end time, and the work recorded before the stop still shows.
    EXPECT_FALSE(entries[0].endedMs);
    std::optional<journal::EntryDetail> detail;
    ASSERT_TRUE(journal->Detail(entries[0].id, detail).IsDone());
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->addons[0].done);
    EXPECT_FALSE(detail->addons[1].done);
    // Only A.STN, the file named in Done, is recorded.
    ASSERT_EQ(detail->files.size(), 1u);
}

TEST_F(JournalTest, HistoryIsNewestFirstAndFiltersByInstallationKindAndAddon)
{
    auto journal = OpenJournal();
    struct Made {
        Installation where;
        const char* operation;
        const char* kind;
        AddonChange addon;
    };
    const std::vector<Made> made{
        {Fs95, "sleep", "aircraft", {"aircraft", "sleep", "CESSNA.AIR", "Cessna", true}},
        {Fs95, "wake", "scenery", {"scenery", "wake", "Tokyo", "Tokyo", true}},
        {Fs5, "sleep", "aircraft", {"aircraft", "sleep", "LEAR.AIR", "Learjet", true}},
        {Fs95, "wake", "aircraft", {"aircraft", "wake", "CESSNA.AIR", "Cessna", true}},
    };
    // Each entry is finished as Done in the order listed, so the newest is the last one: wake
    // Cessna.
    for (const Made& m : made) {
        journal::Recording recording(*journal);
        ASSERT_TRUE(recording.Begin(Entry(m.where, m.operation, m.kind, {m.addon})).IsDone());
        ASSERT_TRUE(recording.Finish(messages::Outcome::Done()).IsDone());
    }
    const auto operations = [&](journal::HistoryQuery query) {
        std::vector<std::string> seen;
        for (const auto& entry : History(*journal, query))
            seen.push_back(entry.operation + " " + entry.firstAddon);
        return seen;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(operations({}), (V{"wake Cessna", "sleep Learjet", "wake Tokyo", "sleep Cessna"}));
    // The query fields in order are installation, kind, addon and a count. With -1 every match is
    // returned, as these results show.
    EXPECT_EQ(operations({Fs95, "", "", -1}), (V{"wake Cessna", "wake Tokyo", "sleep Cessna"}));
    // The kind filter leaves out wake Tokyo, the only scenery entry.
    EXPECT_EQ(operations({std::nullopt, "aircraft", "", -1}), (V{"wake Cessna", "sleep Learjet", "sleep Cessna"}));
    // The addon filter matches the addon's name CESSNA.AIR here and its title Learjet on the next
    // line.
    EXPECT_EQ(operations({std::nullopt, "", "CESSNA.AIR", -1}), (V{"wake Cessna", "sleep Cessna"}));
    EXPECT_EQ(operations({std::nullopt, "", "Learjet", -1}), (V{"sleep Learjet"}));
    // Fs95 and aircraft match wake Cessna and sleep Cessna; the count 1 keeps only the newest,
    // wake Cessna.
    EXPECT_EQ(operations({Fs95, "aircraft", "", 1}), (V{"wake Cessna"}));
}

} // namespace
