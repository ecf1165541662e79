// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the journal: the history's lines, one change whole, the last change left
// to undo.
#include "journal/Journal.h"

#include "journal/Connection.h"
#include "journal/JournalMessages.h"
#include "journal/SqliteError.h"
#include "journal/Statement.h"

#include <algorithm>

namespace journal {
namespace {

// A NULL state means Complete never wrote the end, so the entry reads as interrupted; 1 and 2
// mirror StateNumber, and every other number reads as failed.
EntryState StateOf(const std::optional<long long>& number)
{
    if (!number)
        return EntryState::Interrupted;
    switch (*number) {
    case 1:
        return EntryState::Done;
    case 2:
        return EntryState::Partly;
    default:
        return EntryState::Failed;
    }
}

// Reads three columns from column on: size, modification time and hash. Only the first is tested
// for NULL, since BindFingerprint writes the three as NULL together.
std::optional<platform::FileFingerprint> Fingerprint(const Statement& row, int column)
{
    if (row.IsNull(column))
        return std::nullopt;
    return platform::FileFingerprint{static_cast<uint64_t>(row.Integer(column)), row.Integer(column + 1),
                                     static_cast<uint64_t>(row.Integer(column + 2))};
}

// The column order matches ReadSummary's indices 0 to 13; the text ends in a space after the join,
// so callers append their WHERE clause directly.
constexpr const char* SummaryColumns =
    "e.id, e.began, e.ended, i.prefix, i.folder, e.origin, e.command, e.operation, e.kind, e.state, e.reason, "
    "e.reason_file, e.addon_count, e.first_addon FROM entries e JOIN installations i ON i.id = e.installation ";

EntrySummary ReadSummary(const Statement& row)
{
    EntrySummary s;
    s.id = row.Integer(0);
    s.beganMs = row.Integer(1);
    s.endedMs = row.MaybeInteger(2);
    s.installation = {row.Bytes(3), row.Bytes(4)};
    // 0 is the window and any other number the command line, since Begin writes 1 for it.
    s.origin = row.Integer(5) == 0 ? Origin::Window : Origin::CommandLine;
    s.command = row.Bytes(6);
    s.operation = row.Bytes(7);
    s.kind = row.Bytes(8);
    s.state = StateOf(row.MaybeInteger(9));
    s.reason = row.Bytes(10);
    s.reasonFile = row.Bytes(11);
    s.addonCount = row.Integer(12);
    s.firstAddon = row.Bytes(13);
    return s;
}

} // namespace

const char* StateWord(EntryState state)
{
    switch (state) {
    case EntryState::Done:
        return "done";
    case EntryState::Partly:
        return "partly";
    case EntryState::Failed:
        return "failed";
    case EntryState::Interrupted:
        return "interrupted";
    }
    // Reached only by a value outside the enum.
    return "interrupted";
}

messages::Outcome Journal::History(const HistoryQuery& query, std::vector<EntrySummary>& entries)
{
    // "WHERE 1" is always true, so each filter below can start with AND whatever came before it.
    std::string sql = std::string("SELECT ") + SummaryColumns + "WHERE 1";
    if (query.installation)
        sql += " AND i.prefix = ?1 AND i.folder = ?2";
    if (!query.kind.empty())
        sql += " AND e.kind = ?3";
    if (!query.addon.empty())
        sql += " AND e.id IN (SELECT entry FROM entry_addons WHERE file = ?4 UNION SELECT entry FROM entry_addons "
               "WHERE title = ?4)";
    // The placeholders keep fixed numbers, so each Bind below matches its own filter whether or
    // not the earlier filters were added; a negative limit such as the default -1 means no limit
    // to SQLite.
    sql += " ORDER BY e.id DESC LIMIT ?5";
    try {
        Statement select(*db_, sql);
        if (query.installation)
            select.Bind(1, query.installation->prefix).Bind(2, query.installation->folder);
        if (!query.kind.empty())
            select.Bind(3, query.kind);
        if (!query.addon.empty())
            select.Bind(4, query.addon);
        select.Bind(5, static_cast<long long>(query.limit));
        // Room for every line at once: moving a long history's lines on each growth
        // of the vector costs as much as reading them.
        Statement count(*db_, "SELECT max(id) FROM entries");
        count.Step();
        const std::int64_t most = count.Integer(0);
        entries.reserve(entries.size() + static_cast<std::size_t>(query.limit >= 0 ? std::min(query.limit, most) : most));
        // Lines are appended after whatever entries already holds; it is not cleared.
        while (select.Step())
            entries.push_back(ReadSummary(select));
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(NotRead, {file_.string(), Why(e)}), file_.string());
    }
    return messages::Outcome::Done();
}

messages::Outcome Journal::LastChange(const Installation& installation, std::optional<EntryDetail>& detail)
{
    detail.reset();
    std::optional<long long> id;
    try {
        // This leaves out entries already undone, undo operations themselves and failed ones
        // (state 3); a NULL state, an interrupted run, stays a candidate, and the highest id wins.
        Statement select(*db_, "SELECT e.id FROM entries e JOIN installations i ON i.id = e.installation WHERE "
                               "i.prefix = ? AND i.folder = ? AND e.undone_by IS NULL AND e.operation != "
                               "CAST('undo' AS BLOB) AND (e.state IS NULL OR e.state != 3) ORDER BY e.id DESC LIMIT 1");
        select.Bind(1, installation.prefix).Bind(2, installation.folder);
        if (select.Step())
            id = select.Integer(0);
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(NotRead, {file_.string(), Why(e)}), file_.string());
    }
    // With no candidate the outcome is done and detail stays empty from the reset above.
    return id ? Detail(*id, detail) : messages::Outcome::Done();
}

messages::Outcome Journal::Detail(std::int64_t id, std::optional<EntryDetail>& detail)
{
    detail.reset();
    try {
        Statement select(*db_, std::string("SELECT ") + SummaryColumns + "WHERE e.id = ?");
        select.Bind(1, id);
        // No such entry is not an error: the outcome is done and detail stays empty.
        if (!select.Step())
            return messages::Outcome::Done();
        EntryDetail whole;
        whole.summary = ReadSummary(select);
        // Add-ons come in position order, the order Begin wrote them; files below come sorted by
        // path.
        Statement addons(*db_, "SELECT kind, action, file, title, done FROM entry_addons WHERE entry = ? ORDER BY "
                               "position");
        addons.Bind(1, id);
        while (addons.Step())
            whole.addons.push_back({addons.Bytes(0), addons.Bytes(1), addons.Bytes(2), addons.Bytes(3),
                                    addons.Integer(4) != 0});
        Statement files(*db_, "SELECT path, before_size, before_modified, before_hash, after_size, after_modified, "
                              "after_hash FROM entry_files WHERE entry = ? ORDER BY path");
        files.Bind(1, id);
        while (files.Step())
            whole.files.push_back({files.Bytes(0), Fingerprint(files, 1), Fingerprint(files, 4)});
        // detail is set only after every row is read, so a read failure leaves it empty.
        detail = std::move(whole);
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(NotRead, {file_.string(), Why(e)}), file_.string());
    }
    return messages::Outcome::Done();
}

} // namespace journal
