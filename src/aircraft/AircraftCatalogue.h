// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The aircraft of the simulator in use: one TAircraft for every ".air" file of its
// pilots and garage folders, owned here. The page lists them and asks the questions;
// the catalogue sleeps, wakes and deletes them, packing through the archiver link it
// was given, and shows nothing itself.

#include "aircraft/AircraftFolders.h"
#include "aircraft/TAircraft.h"
#include "fileops/BatchProgress.h"
#include "messages/Outcome.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace archiver {
class ArchiverLink;
}

namespace aircraft {

class AircraftCatalogue {
public:
    // Told of each aircraft once its file has been read, with the file's name.
    using ReadObserver = std::function<void(TAircraft& entry, const std::string& fileName)>;
    // Told of each aircraft a walk tried, with what became of it.
    using Report = std::function<void(TAircraft& entry, const messages::Outcome& outcome)>;

    explicit AircraftCatalogue(archiver::ArchiverLink& archiver);
    AircraftCatalogue(const AircraftCatalogue&) = delete;
    AircraftCatalogue& operator=(const AircraftCatalogue&) = delete;

    // Destroys every entry.
    void Clear();

    // Reads every ".air" file of the pilots folder (`sleeping` false) or of the garage
    // (true) of `folders`, in the order the folder search gives them. Throws
    // platform::FileOpenError for a file that cannot be read; the entries read before
    // it stay.
    void ReadFolder(const AircraftFolders& folders, bool sleeping, const ReadObserver& read);

    // Whether the ".air" files of the pilots folder and the garage of `folders` are
    // exactly the entries, each in the folder its entry says: false once another
    // program added, removed or renamed one (a command of ours keeps them equal).
    bool MatchesFolders(const AircraftFolders& folders) const;

    // Every entry, in the order read; the catalogue owns them.
    const std::vector<std::unique_ptr<TAircraft>>& Entries() const { return entries_; }

    // Put the aircraft to sleep, or wake them, in the order given (TAircraft::Pack and
    // Unpack). The walk ends at the first that does not come through: the next would
    // most likely fail the same way, and the user is told of this one first. It also
    // ends when `progress` is cancelled, after the aircraft in hand.
    void Sleep(const std::vector<TAircraft*>& chosen, const Report& report,
               fileops::BatchProgress& progress = fileops::Unwatched());
    void Wake(const std::vector<TAircraft*>& chosen, const Report& report,
              fileops::BatchProgress& progress = fileops::Unwatched());

    // Asked when no trash can take `file`, one of the aircraft's files, before any of
    // them is deleted for good; true deletes them for good, false keeps them all.
    using ConfirmForGood = std::function<bool(const TAircraft& entry, const std::string& file)>;

    // What one aircraft's delete left in the trash, enough to put it back.
    struct Trashed {
        std::string fileName;
        bool sleeping = false;
        AircraftFolders folders;
        std::vector<platform::TrashEntry> files;
        bool listed = false; // the delete was complete and the entry goes; a restore lists it again
    };

    // Deletes the files of each aircraft to the trash (TAircraft::DeleteFiles); an
    // aircraft with a file no trash can take is deleted for good only when `confirm`
    // agrees, else it keeps its files and is reported as failed (fileops::NoTrashTakes). A failure does not
    // end the walk, a Cancel of `progress` does, after the aircraft in hand. The
    // entries stay until Remove, so a list may drop its rows first. Returns what went
    // to the trash, aircraft by aircraft (for a cancelled walk: what was done).
    std::vector<Trashed> DeleteFiles(const std::vector<TAircraft*>& chosen, const ConfirmForGood& confirm,
                                     const Report& report,
                                     fileops::BatchProgress& progress = fileops::Unwatched());

    // Puts trashed aircraft back where they were and lists them again: all of them or
    // none (fileops::RestoreAllOrNothing: Failed names the file in the way, a file now
    // where one would go, or one gone from the trash). Throws platform::FileOpenError
    // when a restored ".air" cannot be read.
    messages::Outcome Restore(const std::vector<Trashed>& trashed);

    // The entry of that ".air" file name in the garage (`sleeping`) or the pilots
    // folder; null when there is none.
    TAircraft* Find(const std::string& fileName, bool sleeping) const;

    // Destroys these entries (found by identity); others are left alone.
    void Remove(const std::vector<TAircraft*>& gone);

private:
    void Walk(const std::vector<TAircraft*>& chosen,
              messages::Outcome (TAircraft::*operation)(archiver::ArchiverLink&),
              const Report& report, fileops::BatchProgress& progress);

    archiver::ArchiverLink& archiver_;
    std::vector<std::unique_ptr<TAircraft>> entries_;
};

} // namespace aircraft
