// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A prepared statement: bind the places (from 1), step through the rows, read the
// columns (from 0). Finalised with this object; every failure throws SqliteError.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace journal {

class Connection;

class Statement {
public:
    Statement(Connection& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int place, long long value);
    // Bytes as they are (a file name in code page 932, a file's content).
    Statement& Bind(int place, std::string_view bytes);
    Statement& BindNull(int place);
    Statement& Bind(int place, const std::optional<long long>& value)
    {
        return value ? Bind(place, *value) : BindNull(place);
    }

    // True while a row is there to read; false once the statement is done.
    bool Step();
    // Step() for a statement that returns no rows.
    void Run();
    // Ready to run again with new values.
    void Reset();

    long long Integer(int column) const;
    std::optional<long long> MaybeInteger(int column) const;
    std::string Bytes(int column) const;
    bool IsNull(int column) const;

private:
    Connection& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace journal
