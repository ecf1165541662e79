// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/Statement.h"

#include "journal/Connection.h"

#include <sqlite3.h>

namespace journal {

Statement::Statement(Connection& db, std::string_view sql) : db_(db)
{
    // Only the first SQL statement in sql is compiled; any text after it is ignored.
    db_.Check(sqlite3_prepare_v2(db_.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int place, long long value)
{
    db_.Check(sqlite3_bind_int64(stmt_, place, value));
    return *this;
}

Statement& Statement::Bind(int place, std::string_view bytes)
{
    // A blob keeps bytes that are no UTF-8 (names in code page 932) as they are.
    // An empty view may have no data, which SQLite would bind as NULL.
    db_.Check(sqlite3_bind_blob64(stmt_, place, bytes.data() ? bytes.data() : "", bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindNull(int place)
{
    db_.Check(sqlite3_bind_null(stmt_, place));
    return *this;
}

bool Statement::Step()
{
    const int code = sqlite3_step(stmt_);
    db_.Check(code);
    return code == SQLITE_ROW;
}

void Statement::Run()
{
    while (Step()) {
    }
    // Reset also clears the bindings, so a statement run in a loop must be bound afresh each turn,
    // as Prune does.
    Reset();
}

void Statement::Reset()
{
    sqlite3_reset(stmt_);
    // After this every place reads NULL until it is bound again.
    sqlite3_clear_bindings(stmt_);
}

long long Statement::Integer(int column) const
{
    // A NULL column reads as 0 here; MaybeInteger is the way to tell the two apart.
    return sqlite3_column_int64(stmt_, column);
}

std::optional<long long> Statement::MaybeInteger(int column) const
{
    if (IsNull(column))
        return std::nullopt;
    return Integer(column);
}

std::string Statement::Bytes(int column) const
{
    // The blob is fetched before its size, the order SQLite asks for; a NULL column and an empty
    // blob both give a null pointer, so both come back as an empty string.
    const void* data = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

} // namespace journal
