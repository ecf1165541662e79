// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal's tables, and bringing a database of an older version up to date.

namespace journal {

class Connection;

// Makes the tables in an empty database, or brings those of an older version up to
// the current one, inside one transaction. False when the database is of a newer
// version than this program knows: it is then left alone. Throws SqliteError.
bool UpdateSchema(Connection& db, int current);

} // namespace journal
