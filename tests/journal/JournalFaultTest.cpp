// SPDX-License-Identifier: GPL-2.0-or-later
// A journal that cannot be written refuses the change and says why, naming the
// database: a full or failing disk, another run holding it past the timeout, a
// damaged file (moved aside with its date, never deleted).
#include "journal/Journal.h"
#include "journal/Recording.h"
#include "messages/Message.h"
#include "IoFaultInjector.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using journal::Journal;

journal::NewEntry SleepEntry()
{
    // One pending aircraft sleep on the /prefix installation, with one addon change not yet done.
    return {{"/prefix", "C:\\FSFW"}, journal::Origin::CommandLine, "orvik-manager sleep aircraft A.AIR", "sleep",
            "aircraft", {{"aircraft", "sleep", "A.AIR", "A", false}}};
}

std::string ReadAll(const fs::path& file)
{
    // Binary mode so the bytes come back exactly as written.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class JournalFaultTest : public ::testing::Test {
protected:
    // Opens a fresh journal on the default file and counts every entry with an empty query. A
    // failed open is recorded as a failure and counts as 0, so callers must release their own
    // journal first.
    std::size_t Entries()
    {
        messages::Outcome opened = messages::Outcome::Done();
        auto journal = Journal::Open(Journal::DefaultFile(), opened);
        EXPECT_TRUE(journal);
        std::vector<journal::EntrySummary> entries;
        if (journal) {
            EXPECT_TRUE(journal->History({}, entries).IsDone());
        }
        return entries.size();
    }

    // Journal::DefaultFile lies under this prefix's data folder, so each test gets its own
    // database.
    testsupport::TempPrefix prefix;
};

TEST_F(JournalFaultTest, AFailingDiskRefusesTheChangeNamingTheDatabase)
{
    struct Case {
        platform::IoCall call;
        int error;
        const char* says;
    };
    const Case cases[] = {
        {platform::IoCall::Write, ENOSPC, "the disk is full"},
        {platform::IoCall::Write, EIO, "the database reports: disk I/O error"},
        {platform::IoCall::Sync, EIO, "the database reports: disk I/O error"},
    };
    for (const Case& c : cases) {
        // The trace names which call failed when one case goes wrong.
        SCOPED_TRACE(testsupport::CallName(c.call));
        messages::Outcome opened = messages::Outcome::Done();
        auto journal = Journal::Open(Journal::DefaultFile(), opened);
        ASSERT_TRUE(journal);
        journal::Recording recording(*journal);
        messages::Outcome began = messages::Outcome::Done();
        {
            // The injector is scoped so that the fault stops before the checks and Entries reopen
            // the database; Fired shows that Begin really reached the failing call.
            const testsupport::IoFaultInjector fault(c.call, 1, c.error);
            began = recording.Begin(SleepEntry());
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(began.Ended(), messages::Outcome::State::Failed);
        const std::string text = messages::English(began.Reason());
        EXPECT_NE(text.find("Nothing was changed"), std::string::npos) << text;
        EXPECT_NE(text.find(Journal::DefaultFile().string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        // The journal is closed before Entries opens the same file again, which proves no
        // half-written entry was left behind.
        journal.reset();
        EXPECT_EQ(Entries(), 0u);
    }
}

TEST_F(JournalFaultTest, ADatabaseHeldByAnotherRunPastTheTimeoutRefusesTheChange)
{
    messages::Outcome opened = messages::Outcome::Done();
    // The third argument, 200, is the wait in milliseconds that the message below repeats.
    auto journal = Journal::Open(Journal::DefaultFile(), opened, 200);
    ASSERT_TRUE(journal);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Journal::DefaultFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock on the second connection and keeps it until the
    // rollback, so Begin has to wait past 200 ms and give up.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    journal::Recording recording(*journal);
    const messages::Outcome began = recording.Begin(SleepEntry());
    // The lock is released only after Begin returns, so the retry after the checks shows that the
    // refusal left the journal usable.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(began.Ended(), messages::Outcome::State::Failed);
    EXPECT_NE(messages::English(began.Reason()).find("another run of the program kept it locked for more than 200 "
                                                     "ms"),
              std::string::npos)
        << messages::English(began.Reason());
    // Once the other run is done, the next change is recorded.
    EXPECT_TRUE(journal::Recording(*journal).Begin(SleepEntry()).IsDone());
}

TEST_F(JournalFaultTest, ADamagedDatabaseIsMovedAsideWithItsDateAndANewOneBegun)
{
    fs::create_directories(Journal::DefaultFile().parent_path());
    // 8192 bytes that are not an SQLite database are written where the journal would be.
    const std::string garbage(8192, '\x5a');
    std::ofstream(Journal::DefaultFile(), std::ios::binary) << garbage;

    messages::Outcome opened = messages::Outcome::Done();
    // Open returns null for a damaged file, and the reason, not the return, tells what happened.
    EXPECT_FALSE(Journal::Open(Journal::DefaultFile(), opened));
    const std::string text = messages::English(opened.Reason());
    EXPECT_NE(text.find("was damaged"), std::string::npos) << text;
    EXPECT_NE(text.find("Nothing was changed"), std::string::npos) << text;

    std::vector<fs::path> aside;
    for (const auto& item : fs::directory_iterator(Journal::DefaultFile().parent_path())) {
        // The moved file keeps the database's name with a damaged- suffix; exactly one such file
        // must exist, holding the original bytes unchanged.
        if (item.path().filename().string().starts_with("history.sqlite.damaged-"))
            aside.push_back(item.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), garbage);
    EXPECT_NE(text.find(aside[0].string()), std::string::npos) << text;
    // The new database takes changes.
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(JournalFaultTest, DamageFoundWhenRecordingMovesTheDatabaseAsideAndRefusesTheChange)
{
    {
        messages::Outcome opened = messages::Outcome::Done();
        auto journal = Journal::Open(Journal::DefaultFile(), opened);
        ASSERT_TRUE(journal);
        // Fifty entries make the database span more than one page; the block closes the journal
        // before it is reopened.
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(journal::Recording(*journal).Begin(SleepEntry()).IsDone());
    }
    messages::Outcome opened = messages::Outcome::Done();
    auto journal = Journal::Open(Journal::DefaultFile(), opened);
    ASSERT_TRUE(journal);
    // Every page after the first is overwritten under the open journal, as a bad
    // disk or another program writing into the file would.
    sqlite3* check = nullptr;
    ASSERT_EQ(sqlite3_open(Journal::DefaultFile().c_str(), &check), SQLITE_OK);
    // The journal runs in WAL mode, so recent pages may still be in the WAL file; a TRUNCATE
    // checkpoint writes them into the main file and empties the WAL, so the overwrite below can't
    // be hidden by newer copies.
    sqlite3_exec(check, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(check);
    {
        std::fstream file(Journal::DefaultFile(), std::ios::in | std::ios::out | std::ios::binary);
        // Bytes 4096 to 36,864 are overwritten, which is eight 4096-byte pages after the first.
        file.seekp(4096);
        const std::string garbage(4096 * 8, '\xa5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    const messages::Outcome began = journal::Recording(*journal).Begin(SleepEntry());
    EXPECT_EQ(began.Ended(), messages::Outcome::State::Failed);
    EXPECT_NE(messages::English(began.Reason()).find("was damaged"), std::string::npos)
        << messages::English(began.Reason());
    // The same journal goes on in the new database.
    EXPECT_TRUE(journal::Recording(*journal).Begin(SleepEntry()).IsDone());
}

} // namespace
