// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One change being recorded: begun before it is made, told which files it is about
// to touch and which add-ons came through, and completed at its end. Fingerprints are
// taken here, of the files as they are at each call, so that the journal holds what
// each file was before the change and what the change left.

#include "journal/Entry.h"
#include "messages/Outcome.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace journal {

class Journal;

class Recording {
public:
    explicit Recording(Journal& journal) : journal_(journal) {}

    // Writes the entry. Failed: the change must not be made (nothing else here may
    // be called then).
    messages::Outcome Begin(const NewEntry& entry);

    // Files the change is about to touch (as the simulator names them): their
    // fingerprints now are their "before". A file already known keeps its first.
    void Before(const std::vector<std::string>& winPaths);

    // The add-on at `index` of the entry came through, leaving these files (new ones
    // among them); recorded at once, so that a run killed later shows it done.
    // Failed when the journal could not take it (the change is made all the same).
    messages::Outcome Done(std::size_t index, const std::vector<std::string>& winPaths);

    // The change ended as `outcome` says. Every file given to Before that no Done
    // named is fingerprinted again as its "after".
    messages::Outcome Finish(const messages::Outcome& outcome);

    std::int64_t Id() const { return id_; }
    // How many add-ons came through so far.
    std::size_t DoneCount() const { return done_; }
    const Installation& Where() const { return installation_; }

private:
    std::vector<FileChange> After(const std::vector<std::string>& winPaths);

    Journal& journal_;
    std::int64_t id_ = 0;
    Installation installation_;
    // Every file said so far, with its fingerprint before the change.
    std::map<std::string, std::optional<platform::FileFingerprint>> before_;
    std::map<std::string, bool> settled_; // files a Done named: their "after" is written
    std::size_t done_ = 0;
};

} // namespace journal
