// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the journal holds about one change: where it was made, what it did to which
// add-ons and files, and how it ended.

#include "platform/FileFingerprint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace journal {

// One simulator installation: the Wine prefix (its host folder) and the simulator
// folder as the settings name it (code page 932).
struct Installation {
    std::string prefix;
    std::string folder;
    bool operator==(const Installation&) const = default;
};

enum class Origin { Window, CommandLine };

// What the operation did to one add-on.
struct AddonChange {
    std::string kind;   // "aircraft", "situation", "scenery", "library", "panels"
    std::string action; // "sleep", "wake", "delete", "restore" ...
    std::string file;   // code page 932: a file name, an area's text, a kept file
    std::string title;  // code page 932
    bool done = false;  // it came through (for an interrupted change: before the end)
};

// A file the change touched, as it was before and after; nothing where there was no
// file (made, or removed).
struct FileChange {
    std::string path; // as the simulator names it
    std::optional<platform::FileFingerprint> before;
    std::optional<platform::FileFingerprint> after;
};

// How a change ended; Interrupted when its run never said (it was killed, or the
// machine stopped).
enum class EntryState { Done, Partly, Failed, Interrupted };

// What a new change is, said before it is made.
struct NewEntry {
    Installation installation;
    Origin origin = Origin::CommandLine;
    std::string command;   // the command line's command and arguments (UTF-8); empty from the window
    std::string operation; // what was asked: "sleep", "set-apply", "restore" ...
    std::string kind;      // the add-ons' kind, for filtering; empty when mixed
    std::vector<AddonChange> addons;
};

// One line of the history.
struct EntrySummary {
    std::int64_t id = 0;
    std::int64_t beganMs = 0; // milliseconds since the epoch, UTC
    std::optional<std::int64_t> endedMs;
    Installation installation;
    Origin origin = Origin::CommandLine;
    std::string command;
    std::string operation;
    std::string kind;
    EntryState state = EntryState::Interrupted;
    std::string reason;     // why it stopped, in English; empty when done
    std::string reasonFile; // the file in the way, when one was
    std::int64_t addonCount = 0;
    std::string firstAddon; // code page 932: the first add-on's title, or its file
};

// One change whole.
struct EntryDetail {
    EntrySummary summary;
    std::vector<AddonChange> addons;
    std::vector<FileChange> files;
};

// Which lines of the history to read, newest first.
struct HistoryQuery {
    std::optional<Installation> installation; // every installation when not given
    std::string kind;                         // every kind when empty
    std::string addon;                        // changes naming this file or title (code page 932), when not empty
    std::int64_t limit = -1;                  // every line when negative
};

const char* StateWord(EntryState state);

} // namespace journal
