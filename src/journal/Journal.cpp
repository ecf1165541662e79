// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/Journal.h"

#include "journal/Connection.h"
#include "journal/JournalMessages.h"
#include "journal/Schema.h"
#include "journal/SqliteError.h"
#include "journal/Statement.h"
#include "platform/DataFolder.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <system_error>

namespace journal {
namespace fs = std::filesystem;
namespace {

// Milliseconds since the epoch from the system clock; this is the clock every Journal starts with,
// and SetClock can replace it.
std::int64_t SystemNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// "2026-12-13T085501": where a damaged database goes, beside the new one.
std::string Stamp(std::int64_t ms)
{
    // Milliseconds are truncated to whole seconds and shown in local time; the format has no
    // colons, so hour, minute and second run together after the T.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H%M%S", &local);
    return text;
}

// The state column holds 1 for done, 2 for partly and 3 for failed, and StateOf in JournalReading
// reads these back; a row whose state stays NULL reads as interrupted.
int StateNumber(messages::Outcome::State state)
{
    switch (state) {
    case messages::Outcome::State::Done:
        return 1;
    case messages::Outcome::State::Partly:
        return 2;
    case messages::Outcome::State::Failed:
        return 3;
    }
    // Reached only by a value outside the enum's three, which is recorded as failed.
    return 3;
}

// Fills three consecutive placeholders starting at place: size, modification time in nanoseconds,
// then hash. With no fingerprint all three are NULL, which is how Fingerprint in JournalReading
// tells there was none; the unsigned size and hash go in as signed 64-bit and are cast back on
// reading, so their bits round-trip.
void BindFingerprint(Statement& statement, int place, const std::optional<platform::FileFingerprint>& print)
{
    if (!print) {
        statement.BindNull(place).BindNull(place + 1).BindNull(place + 2);
        return;
    }
    statement.Bind(place, static_cast<long long>(print->size))
        .Bind(place + 1, static_cast<long long>(print->modifiedNs))
        .Bind(place + 2, static_cast<long long>(print->hash));
}

} // namespace

fs::path Journal::DefaultFile()
{
    return platform::ProgramDataFolder() / "history.sqlite";
}

Journal::Journal(fs::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs), clock_(SystemNow)
{
}

Journal::~Journal() = default;

std::unique_ptr<Journal> Journal::Open(const fs::path& file, messages::Outcome& outcome, int busyTimeoutMs)
{
    std::unique_ptr<Journal> journal(new Journal(file, busyTimeoutMs));
    std::error_code ec;
    // An error here is ignored: a folder that could not be made shows up as Prepare's failure to
    // open, which is reported.
    fs::create_directories(file.parent_path(), ec);
    try {
        journal->Prepare();
    } catch (const SqliteError& e) {
        // A damaged file is moved aside inside WriteFailed, yet Open still returns nothing, with
        // the outcome failed.
        outcome = journal->WriteFailed(e);
        return nullptr;
    }
    outcome = messages::Outcome::Done();
    return journal;
}

void Journal::Prepare()
{
    // The old connection is closed before a new one opens the same file.
    db_.reset();
    db_ = std::make_unique<Connection>(file_, busyTimeoutMs_);
    // A killed run leaves nothing half-written: each transaction is in the log whole
    // or not at all. NORMAL syncs at checkpoints only, which keeps a change's two
    // records cheap; what a power cut may lose is the last entries, never the file.
    db_->Execute("PRAGMA journal_mode = WAL");
    db_->Execute("PRAGMA synchronous = NORMAL");
    db_->Execute("PRAGMA foreign_keys = ON");
    // False means the file carries a newer schema than SchemaVersion; it is thrown with the full
    // code SQLITE_MISMATCH so that Why can name it.
    if (!UpdateSchema(*db_, SchemaVersion))
        throw SqliteError(SQLITE_MISMATCH, "newer schema");
}

messages::Message Journal::Why(const SqliteError& error) const
{
    // Full disk and lock timeouts are judged by the primary code, the newer schema by the full
    // code Prepare throws, and anything else passes SQLite's own text through.
    if (error.Primary() == SQLITE_FULL)
        return messages::Message(DiskFull);
    if (error.Primary() == SQLITE_BUSY || error.Primary() == SQLITE_LOCKED)
        return messages::Message(Busy, {busyTimeoutMs_});
    if (error.Code() == SQLITE_MISMATCH)
        return messages::Message(NewerSchema);
    return messages::Message(DatabaseSays, {std::string(error.what())});
}

messages::Outcome Journal::WriteFailed(const SqliteError& error)
{
    // A damaged database is not retried: MoveAside replaces it, and the change is still refused.
    if (error.Damaged())
        return MoveAside();
    return messages::Outcome::Failed(messages::Message(NotRecorded, {file_.string(), Why(error)}), file_.string());
}

messages::Outcome Journal::MoveAside()
{
    // The connection is closed first, so nothing holds the file while it is renamed.
    db_.reset();
    const fs::path aside = file_.string() + ".damaged-" + Stamp(Now());
    std::error_code ec;
    fs::rename(file_, aside, ec);
    // On a failed rename db_ stays empty, so the next Begin runs Prepare against the same file
    // again.
    if (ec)
        return messages::Outcome::Failed(messages::Message(NotMovedAside, {file_.string(), ec.message()}),
                                         file_.string());
    // The log belongs to the damaged file; the shared memory is rebuilt from it.
    std::error_code ignored;
    fs::rename(file_.string() + "-wal", aside.string() + "-wal", ignored);
    fs::remove(file_.string() + "-shm", ignored);
    const messages::Message moved(MovedAside, {file_.string(), aside.string()});
    try {
        Prepare();
    } catch (const SqliteError& e) {
        db_.reset();
        return messages::Outcome::Failed(messages::Message(NotRecorded, {file_.string(), Why(e)}), file_.string());
    }
    // Even when a new database was begun, the outcome is failed, because the change asked for must
    // not be made on this call; the message says where the damaged file went.
    return messages::Outcome::Failed(moved, file_.string());
}

std::int64_t Journal::InstallationId(const Installation& installation)
{
    // Adds the pair when it is missing and skips the insert when it would conflict with an
    // existing row; the select below reads the id in both cases.
    Statement& insert = db_->Cached("INSERT OR IGNORE INTO installations(prefix, folder) VALUES(?, ?)");
    insert.Bind(1, installation.prefix).Bind(2, installation.folder).Run();
    Statement& find = db_->Cached("SELECT id FROM installations WHERE prefix = ? AND folder = ?");
    find.Bind(1, installation.prefix).Bind(2, installation.folder);
    find.Step();
    const std::int64_t id = find.Integer(0);
    // Ended, so that the kept statement holds no read open.
    find.Reset();
    return id;
}

messages::Outcome Journal::Begin(const NewEntry& entry, std::int64_t& id)
{
    try {
        // A damaged database moved aside by an earlier call whose new one could not be
        // made: try again.
        if (!db_)
            Prepare();
        Transaction transaction(*db_);
        const std::int64_t installation = InstallationId(entry.installation);
        std::string first;
        if (!entry.addons.empty())
            first = entry.addons.front().title.empty() ? entry.addons.front().file : entry.addons.front().title;
        Statement& insert = db_->Cached("INSERT INTO entries(installation, began, origin, command, operation, kind, "
                               "addon_count, first_addon, pid) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Origin is stored as 0 for the window and 1 for the command line; the process id goes in
        // the pid column.
        insert.Bind(1, installation)
            .Bind(2, Now())
            .Bind(3, entry.origin == Origin::Window ? 0LL : 1LL)
            .Bind(4, entry.command)
            .Bind(5, entry.operation)
            .Bind(6, entry.kind)
            .Bind(7, static_cast<long long>(entry.addons.size()))
            .Bind(8, first)
            .Bind(9, static_cast<long long>(getpid()));
        insert.Run();
        id = db_->LastInsertId();
        Statement& addon = db_->Cached("INSERT INTO entry_addons(entry, position, kind, action, file, title, done) "
                              "VALUES(?, ?, ?, ?, ?, ?, ?)");
        // Positions count from 0 in the order of entry.addons, which is the index Progress later
        // receives.
        long long position = 0;
        for (const AddonChange& change : entry.addons) {
            addon.Bind(1, id)
                .Bind(2, position++)
                .Bind(3, change.kind)
                .Bind(4, change.action)
                .Bind(5, change.file)
                .Bind(6, change.title)
                .Bind(7, change.done ? 1LL : 0LL);
            addon.Run();
        }
        transaction.Commit();
    } catch (const SqliteError& e) {
        return WriteFailed(e);
    }
    return messages::Outcome::Done();
}

void Journal::Files(std::int64_t id, const std::vector<FileChange>& files)
{
    // A path said again keeps the first "before" (what it was before the whole
    // change) and takes the latest "after".
    Statement& insert = db_->Cached("INSERT INTO entry_files VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(entry, path) DO "
                           "UPDATE SET after_size = excluded.after_size, after_modified = excluded.after_modified, "
                           "after_hash = excluded.after_hash");
    // Example: Progress gives path A with before X and after Y, then Complete gives A with before
    // Y and after Z; the row keeps X and takes Z.
    for (const FileChange& file : files) {
        insert.Bind(1, id).Bind(2, file.path);
        // Placeholders 3 to 5 take the before fingerprint and 6 to 8 the after, following the
        // entry at 1 and the path at 2.
        BindFingerprint(insert, 3, file.before);
        BindFingerprint(insert, 6, file.after);
        insert.Run();
    }
}

// Unlike Begin, a failure here becomes StepNotRecorded and is not passed to WriteFailed, so a
// damaged database is not moved aside while the change goes on.
messages::Outcome Journal::Progress(std::int64_t id, std::size_t index, const std::vector<FileChange>& files)
{
    try {
        Transaction transaction(*db_);
        Statement& done = db_->Cached("UPDATE entry_addons SET done = 1 WHERE entry = ? AND position = ?");
        done.Bind(1, id).Bind(2, static_cast<long long>(index)).Run();
        Files(id, files);
        transaction.Commit();
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(StepNotRecorded, {file_.string(), Why(e)}), file_.string());
    }
    return messages::Outcome::Done();
}

messages::Outcome Journal::Complete(std::int64_t id, const messages::Outcome& outcome,
                                    const std::vector<FileChange>& files)
{
    try {
        Transaction transaction(*db_);
        Files(id, files);
        Statement& end = db_->Cached("UPDATE entries SET ended = ?, state = ?, reason = ?, reason_file = ? WHERE id = ?");
        // The reason is stored in English and is an empty string when the outcome gives none;
        // File() supplies the file that stood in the way.
        end.Bind(1, Now())
            .Bind(2, static_cast<long long>(StateNumber(outcome.Ended())))
            .Bind(3, outcome.Reason().Empty() ? std::string() : messages::English(outcome.Reason()))
            .Bind(4, outcome.File())
            .Bind(5, id)
            .Run();
        transaction.Commit();
    } catch (const SqliteError& e) {
        return messages::Outcome::Failed(messages::Message(EndNotRecorded, {file_.string(), Why(e)}), file_.string());
    }
    return messages::Outcome::Done();
}

messages::Outcome Journal::MarkUndone(std::int64_t id, std::int64_t undo)
{
    try {
        // Once undone_by is set, LastChange no longer picks this entry; failures go through
        // WriteFailed, so a damaged database is moved aside and the undo is refused.
        Statement& mark = db_->Cached("UPDATE entries SET undone_by = ? WHERE id = ?");
        mark.Bind(1, undo).Bind(2, id).Run();
    } catch (const SqliteError& e) {
        return WriteFailed(e);
    }
    return messages::Outcome::Done();
}

} // namespace journal
