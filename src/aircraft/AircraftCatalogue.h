// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The aircraft of the simulator in use: one TAircraft for every ".air" file of its
// pilots and garage folders, owned here. The page lists them and asks the questions;
// the catalogue sleeps, wakes and deletes them, packing through the archiver link it
// was given, and shows nothing itself.

#include "aircraft/AircraftFolders.h"
#include "aircraft/TAircraft.h"
#include "aircraft/TransferResult.h"
#include "fileops/BatchProgress.h"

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
    using Report = std::function<void(TAircraft& entry, TransferResult result)>;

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

    // Deletes the files of each aircraft (TAircraft::DeleteFiles); a failure does not
    // end the walk, a Cancel does. The entries stay until Remove, so a list may drop
    // its rows first.
    void DeleteFiles(const std::vector<TAircraft*>& chosen, const Report& report,
                     fileops::BatchProgress& progress = fileops::Unwatched());

    // Destroys these entries (found by identity); others are left alone.
    void Remove(const std::vector<TAircraft*>& gone);

private:
    void Walk(const std::vector<TAircraft*>& chosen, TransferResult (TAircraft::*operation)(archiver::ArchiverLink&),
              const Report& report, fileops::BatchProgress& progress);

    archiver::ArchiverLink& archiver_;
    std::vector<std::unique_ptr<TAircraft>> entries_;
};

} // namespace aircraft
