// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A call into SQLite that failed: its result code (the extended one) and SQLite's
// own words for it. Caught inside the journal and turned into a message there.

#include <stdexcept>
#include <string>

namespace journal {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int Code() const { return code_; }
    // The primary result code (SQLITE_FULL, SQLITE_BUSY, SQLITE_CORRUPT ...).
    int Primary() const { return code_ & 0xff; }
    // The file is no database, or one whose pages contradict each other.
    bool Damaged() const;

private:
    int code_;
};

} // namespace journal
