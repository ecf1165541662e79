// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/Connection.h"

#include "journal/SeamVfs.h"
#include "journal/SqliteError.h"
#include "journal/Statement.h"

#include <sqlite3.h>

#include <string>

namespace journal {

// Only CORRUPT and NOTADB mark the file as damaged; busy, locked or I/O failures do not.
bool SqliteError::Damaged() const
{
    return Primary() == SQLITE_CORRUPT || Primary() == SQLITE_NOTADB;
}

Connection::Connection(const std::filesystem::path& file, int busyTimeoutMs)
{
    // Opened through the virtual file system named by SeamVfsName, not SQLite's default one.
    const int opened = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       SeamVfsName());
    if (opened != SQLITE_OK) {
        // sqlite3_open_v2 may return a handle even on failure. The message then comes from that
        // handle, and from the bare code otherwise; the handle is closed either way.
        const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        const int code = db_ ? sqlite3_extended_errcode(db_) : opened;
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(code, why);
    }
    // Extended codes let errcode and the SqliteError it feeds tell failures apart in detail.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

Connection::~Connection()
{
    // Every statement is finalised before the database can close.
    cache_.clear();
    sqlite3_close(db_);
}

// Keyed by the exact text. Each returned reference stays valid until the Connection is destroyed,
// since the map holds each Statement by unique_ptr.
Statement& Connection::Cached(const std::string& sql)
{
    auto it = cache_.find(sql);
    if (it == cache_.end())
        it = cache_.emplace(sql, std::make_unique<Statement>(*this, sql)).first;
    // A statement left half-way by a failure is made ready again here.
    it->second->Reset();
    return *it->second;
}

void Connection::Execute(std::string_view sql)
{
    // The copy adds the terminating NUL that a string_view may lack. sqlite3_exec runs each
    // statement of the text in turn.
    Check(sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

void Connection::Check(int code) const
{
    // ROW and DONE pass, so the results of stepping a statement can go through here too.
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    throw SqliteError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
}

long long Connection::LastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

int Connection::Changes() const
{
    return sqlite3_changes(db_);
}

Transaction::Transaction(Connection& db) : db_(db)
{
    // Throws when BEGIN fails. The object is then never built, so no rollback runs.
    db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // The rollback's result is ignored, so the destructor never throws.
    if (open_)
        sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    // open_ is cleared only after COMMIT succeeds; if COMMIT throws, the destructor still rolls
    // back.
    db_.Execute("COMMIT");
    open_ = false;
}

} // namespace journal
