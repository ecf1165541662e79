// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/Versions.h"

#include "journal/Connection.h"
#include "journal/Journal.h"
#include "journal/JournalMessages.h"
#include "journal/SqliteError.h"
#include "journal/Statement.h"
#include "platform/FileFingerprint.h"

#include <map>

namespace journal {
namespace {

// The content's row: one of the same bytes when there is one, else a new one.
long long ContentId(Connection& db, std::string_view bytes)
{
    // The hash is stored as SQLite's signed 64-bit integer; rows are found by hash and size
    // together, then compared byte for byte, so contents that only share a hash get separate rows.
    const auto hash = static_cast<long long>(platform::HashBytes(bytes));
    Statement find(db, "SELECT id, bytes FROM contents WHERE hash = ? AND size = ?");
    find.Bind(1, hash).Bind(2, static_cast<long long>(bytes.size()));
    while (find.Step()) {
        if (find.Bytes(1) == bytes)
            return find.Integer(0);
    }
    Statement insert(db, "INSERT INTO contents(hash, size, bytes) VALUES(?, ?, ?)");
    insert.Bind(1, hash).Bind(2, static_cast<long long>(bytes.size())).Bind(3, bytes).Run();
    // Reached only when no row held the same bytes; the new row's id is what the version will
    // point at.
    return db.LastInsertId();
}

Version ReadVersion(const Statement& row)
{
    // Column order 0 id, 1 kept, 2 path, 3 size, 4 entry, which every select passed here keeps;
    // Read and KeptBy add the bytes at 5.
    return {row.Integer(0), row.Integer(1), row.Bytes(2), row.Integer(3), row.MaybeInteger(4)};
}

} // namespace

messages::Outcome Versions::Keep(const Installation& installation, std::string_view kind, std::string_view path,
                                 std::string_view bytes, std::optional<std::int64_t> entry)
{
    try {
        Connection& db = journal_.Db();
        // The version's row, its content and the pruning it triggers are committed together, and
        // only when every step got through.
        Transaction transaction(db);
        const std::int64_t owner = journal_.InstallationId(installation);
        const long long content = ContentId(db, bytes);
        Statement insert(db, "INSERT INTO versions(installation, kind, path, kept, content, entry) "
                             "VALUES(?, ?, ?, ?, ?, ?)");
        insert.Bind(1, owner).Bind(2, kind).Bind(3, path).Bind(4, journal_.Now()).Bind(5, content);
        // Converted so that the optional overload of Bind is chosen; no entry binds NULL.
        insert.Bind(6, entry ? std::optional<long long>(*entry) : std::nullopt).Run();
        // Pruned after the insert, so the new version counts as the newest of its kind and, with
        // keepAtLeast at least 1, is not pruned at once.
        Prune(owner);
        transaction.Commit();
    } catch (const SqliteError& e) {
        // Any SQLite failure inside the transaction ends here, before Commit, and is returned as
        // the outcome WriteFailed builds.
        return journal_.WriteFailed(e);
    }
    return messages::Outcome::Done();
}

void Versions::Prune(std::int64_t installation)
{
    Connection& db = journal_.Db();
    // Newest first: what lies beyond the byte budget or the age, counted from the
    // newest, goes; the newest of each kind stay whatever they weigh.
    Statement select(db, "SELECT v.id, v.kind, v.kept, c.size FROM versions v JOIN contents c ON c.id = v.content "
                         "WHERE v.installation = ? ORDER BY v.id DESC");
    select.Bind(1, installation);
    std::map<std::string, int> seen;
    std::int64_t total = 0;
    std::vector<long long> pruned;
    // A version kept before this moment is past the age limit.
    const std::int64_t oldest = journal_.Now() - limits_.maxAgeMs;
    while (select.Step()) {
        total += select.Integer(3);
        // Protected versions still add their size to the total. Example with keepAtLeast 2,
        // maxBytes 50 MB and three 30 MB versions of one kind, newest first: totals 30, 60, 90;
        // the first two are protected, the third is pruned.
        const bool protectedOne = ++seen[select.Bytes(1)] <= limits_.keepAtLeast;
        if (!protectedOne && (total > limits_.maxBytes || select.Integer(2) < oldest))
            pruned.push_back(select.Integer(0));
    }
    if (pruned.empty())
        return;
    Statement remove(db, "DELETE FROM versions WHERE id = ?");
    for (const long long id : pruned)
        remove.Bind(1, id).Run();
    // Contents still named by a remaining version stay, since several versions may share one
    // content.
    db.Execute("DELETE FROM contents WHERE id NOT IN (SELECT content FROM versions)");
}

messages::Outcome Versions::List(const Installation& installation, std::string_view kind,
                                 std::vector<Version>& versions)
{
    try {
        Statement select(journal_.Db(), "SELECT v.id, v.kept, v.path, c.size, v.entry FROM versions v JOIN "
                                        "installations i ON i.id = v.installation JOIN contents c ON c.id = "
                                        "v.content WHERE i.prefix = ? AND i.folder = ? AND v.kind = ? ORDER BY "
                                        "v.id DESC");
        // The installation is matched by prefix and folder through the join, so one without
        // versions yields no rows and still Done; rows are appended to what versions already
        // holds.
        select.Bind(1, installation.prefix).Bind(2, installation.folder).Bind(3, kind);
        while (select.Step())
            versions.push_back(ReadVersion(select));
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(NotRead, {journal_.File().string(), journal_.Why(e)}),
                                         journal_.File().string());
    }
    return messages::Outcome::Done();
}

messages::Outcome Versions::Read(const Installation& installation, std::string_view kind, std::int64_t id,
                                 std::optional<Version>& version, std::string& bytes)
{
    // Reset first, so a missing row leaves nothing in version; bytes is then left as the caller
    // passed it.
    version.reset();
    try {
        Statement select(journal_.Db(), "SELECT v.id, v.kept, v.path, c.size, v.entry, c.bytes FROM versions v "
                                        "JOIN installations i ON i.id = v.installation JOIN contents c ON c.id = "
                                        "v.content WHERE i.prefix = ? AND i.folder = ? AND v.kind = ? AND v.id = ?");
        select.Bind(1, installation.prefix).Bind(2, installation.folder).Bind(3, kind).Bind(4, id);
        if (select.Step()) {
            version = ReadVersion(select);
            bytes = select.Bytes(5);
        }
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(NotRead, {journal_.File().string(), journal_.Why(e)}),
                                         journal_.File().string());
    }
    return messages::Outcome::Done();
}

messages::Outcome Versions::KeptBy(std::int64_t entry, std::string_view kind, std::optional<Version>& version,
                                   std::string& bytes)
{
    version.reset();
    try {
        // Ordered by id, this is the earliest version of that kind the entry kept, looked up by
        // entry alone, not by installation.
        Statement select(journal_.Db(), "SELECT v.id, v.kept, v.path, c.size, v.entry, c.bytes FROM versions v JOIN "
                                        "contents c ON c.id = v.content WHERE v.entry = ? AND v.kind = ? ORDER BY "
                                        "v.id LIMIT 1");
        select.Bind(1, entry).Bind(2, kind);
        if (select.Step()) {
            version = ReadVersion(select);
            bytes = select.Bytes(5);
        }
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(NotRead, {journal_.File().string(), journal_.Why(e)}),
                                         journal_.File().string());
    }
    return messages::Outcome::Done();
}

} // namespace journal
