// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One open SQLite database, closed with this object. Opened through the journal's
// file layer (SeamVfs.h) in write-ahead-log mode with a busy timeout, so that two
// runs of the program recording at once wait for each other instead of failing.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace journal {

class Statement;

class Connection {
public:
    // Opens or creates the file. Throws SqliteError when it cannot be opened.
    Connection(const std::filesystem::path& file, int busyTimeoutMs);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs statements that return no rows. Throws SqliteError.
    void Execute(std::string_view sql);
    // Throws SqliteError for `code` when it is not SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
    void Check(int code) const;
    // The statement of that text, prepared on its first use and kept: a change
    // runs the same few statements every time. Reset, ready to bind.
    Statement& Cached(const std::string& sql);
    long long LastInsertId() const;
    int Changes() const;

    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<Statement>, std::less<>> cache_;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left without Commit (an exception).
// Immediate: the write lock is taken at the start, where a busy database waits out
// the timeout, not half-way through.
class Transaction {
public:
    explicit Transaction(Connection& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Connection& db_;
    bool open_ = true;
};

} // namespace journal
