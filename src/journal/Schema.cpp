// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/Schema.h"

#include "journal/Connection.h"
#include "journal/Statement.h"

#include <string>

namespace journal {
namespace {

// Names and contents are blobs: the simulator's names are code page 932 bytes, kept
// as they are. Times are milliseconds since the epoch, UTC. An entry's state is NULL
// until its run completes it: 1 done, 2 partly, 3 failed. An undone change names the
// entry of its undo.
constexpr const char* Version1 = R"(
CREATE TABLE installations(
  id INTEGER PRIMARY KEY,
  prefix BLOB NOT NULL,
  folder BLOB NOT NULL,
  UNIQUE(prefix, folder));
CREATE TABLE entries(
  id INTEGER PRIMARY KEY,
  installation INTEGER NOT NULL REFERENCES installations(id),
  began INTEGER NOT NULL,
  ended INTEGER,
  origin INTEGER NOT NULL,
  command BLOB NOT NULL,
  operation BLOB NOT NULL,
  kind BLOB NOT NULL,
  state INTEGER,
  reason BLOB NOT NULL DEFAULT x'',
  reason_file BLOB NOT NULL DEFAULT x'',
  addon_count INTEGER NOT NULL,
  first_addon BLOB NOT NULL,
  pid INTEGER NOT NULL,
  undone_by INTEGER);
CREATE INDEX entries_of_installation ON entries(installation, id);
CREATE TABLE entry_addons(
  entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  kind BLOB NOT NULL,
  action BLOB NOT NULL,
  file BLOB NOT NULL,
  title BLOB NOT NULL,
  done INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(entry, position)) WITHOUT ROWID;
CREATE INDEX entry_addons_by_file ON entry_addons(file);
CREATE INDEX entry_addons_by_title ON entry_addons(title);
CREATE TABLE entry_files(
  entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,
  path BLOB NOT NULL,
  before_size INTEGER, before_modified INTEGER, before_hash INTEGER,
  after_size INTEGER, after_modified INTEGER, after_hash INTEGER,
  PRIMARY KEY(entry, path)) WITHOUT ROWID;
CREATE TABLE contents(
  id INTEGER PRIMARY KEY,
  hash INTEGER NOT NULL,
  size INTEGER NOT NULL,
  bytes BLOB NOT NULL);
CREATE INDEX contents_by_hash ON contents(hash);
CREATE TABLE versions(
  id INTEGER PRIMARY KEY,
  installation INTEGER NOT NULL REFERENCES installations(id),
  kind BLOB NOT NULL,
  path BLOB NOT NULL,
  kept INTEGER NOT NULL,
  content INTEGER NOT NULL REFERENCES contents(id),
  entry INTEGER);
CREATE INDEX versions_of_installation ON versions(installation, kind, id);
)";

} // namespace

namespace {

long long StoredVersion(Connection& db)
{
    Statement read(db, "PRAGMA user_version");
    read.Step();
    return read.Integer(0);
}

} // namespace

bool UpdateSchema(Connection& db, int current)
{
    // Read first without the write lock: the usual case, a database up to date, then
    // costs no wait for a run that is writing.
    if (const long long version = StoredVersion(db); version >= current)
        return version == current;
    Transaction transaction(db);
    // Another run may have made the tables meanwhile.
    const long long version = StoredVersion(db);
    if (version >= current)
        return version == current;
    // Version 0 is an empty database; later versions add their steps here.
    db.Execute(Version1);
    db.Execute("PRAGMA user_version = " + std::to_string(current));
    transaction.Commit();
    return true;
}

} // namespace journal
