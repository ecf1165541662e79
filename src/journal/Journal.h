// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The journal of changes: one SQLite database in the program's data folder that
// every run of the program, in the window or on the command line, writes each change
// into. An entry is begun before the change is made and completed after it; one that
// is never completed (its run was killed) reads as interrupted, with the add-ons and
// files it got to. The versions kept of the library and the panel set live in the
// same database (Versions.h).
//
// Every call reports through messages::Outcome and never throws: a journal that
// cannot be written means the change must not be made, and the message says why and
// names the database. A database found damaged is moved aside with the date in its
// name and a new one begun, never deleted.

#include "journal/Entry.h"
#include "messages/Outcome.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace journal {

class Connection;
class SqliteError;

class Journal {
public:
    // The version of the tables this program writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 1;
    // How long a run waits for another that is writing before it gives up.
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // history.sqlite in the program's data folder.
    static std::filesystem::path DefaultFile();

    // Opens the database, making it (and its folder) when missing. Nothing, with
    // `outcome` failed and saying why, when it cannot be opened; a damaged one is
    // moved aside first, which the outcome says too.
    static std::unique_ptr<Journal> Open(const std::filesystem::path& file, messages::Outcome& outcome,
                                         int busyTimeoutMs = DefaultBusyTimeoutMs);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Milliseconds since the epoch; the system clock unless a test sets another.
    std::int64_t Now() const { return clock_(); }
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // Writes a change before it is made. Failed: it must not be made.
    messages::Outcome Begin(const NewEntry& entry, std::int64_t& id);
    // The add-on at `index` of the entry came through, with the files it touched.
    messages::Outcome Progress(std::int64_t id, std::size_t index, const std::vector<FileChange>& files);
    // The change ended as `outcome` says, with the files it touched (added to those
    // Progress gave; a path given again replaces what was said of it).
    messages::Outcome Complete(std::int64_t id, const messages::Outcome& outcome,
                               const std::vector<FileChange>& files);

    // The lines asked for, newest first.
    messages::Outcome History(const HistoryQuery& query, std::vector<EntrySummary>& entries);
    // One change whole; nothing in `detail` when there is no such entry.
    messages::Outcome Detail(std::int64_t id, std::optional<EntryDetail>& detail);

    // The newest change of the installation that can still be undone: one that
    // changed something (done, partly done or interrupted), is no undo itself and
    // was not undone; nothing in `detail` when there is none.
    messages::Outcome LastChange(const Installation& installation, std::optional<EntryDetail>& detail);
    // The change `id` was undone by the change `undo`. Failed: the undo must not be made.
    messages::Outcome MarkUndone(std::int64_t id, std::int64_t undo);

    // For Versions: the open database, the row of an installation (made when
    // missing), and the message for a failure of the database.
    Connection& Db() { return *db_; }
    std::int64_t InstallationId(const Installation& installation);
    messages::Message Why(const SqliteError& error) const;
    // The outcome of a failed write: the change is not made. A damaged database is
    // moved aside (and a new one begun) here.
    messages::Outcome WriteFailed(const SqliteError& error);

private:
    Journal(std::filesystem::path file, int busyTimeoutMs);
    void Prepare();
    messages::Outcome MoveAside();
    void Files(std::int64_t id, const std::vector<FileChange>& files);

    std::filesystem::path file_;
    int busyTimeoutMs_;
    std::unique_ptr<Connection> db_;
    std::function<std::int64_t()> clock_;
};

} // namespace journal
