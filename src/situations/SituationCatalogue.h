// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The saved situations of the simulator in use: one TSituation for every ".stn" file
// of its pilots folder (available) and of its garage folder (sleeping), owned here. A
// situation sleeps by its file moving into the garage and wakes by moving back; the
// catalogue knows which folder each entry's file is in. It shows nothing itself.

#include "platform/Trash.h"
#include "fileops/BatchProgress.h"
#include "messages/Outcome.h"
#include "situations/TSituation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace situations {

class SituationCatalogue {
public:
    // Told of each situation once its file has been read, with the file's name.
    using ReadObserver = std::function<void(TSituation& entry, const std::string& fileName)>;
    // Told of each situation a walk tried, with what became of it.
    using Report = std::function<void(TSituation& entry, const messages::Outcome& outcome)>;

    SituationCatalogue() = default;
    SituationCatalogue(const SituationCatalogue&) = delete;
    SituationCatalogue& operator=(const SituationCatalogue&) = delete;

    // Destroys every entry; the folders (without a closing "\") are those of the
    // simulator in use from now on.
    void Reset(const std::string& pilotsFolder, const std::string& garageFolder);

    // Reads every ".stn" file of the pilots folder (`sleeping` false) or of the garage
    // (true), in the order the folder search gives them. Throws platform::FileOpenError
    // naming a file that cannot be read; the entries read before it stay.
    void ReadFolder(bool sleeping, const ReadObserver& read);

    bool IsSleeping(const TSituation& entry) const;
    // The entry of that file name in the garage (`sleeping`) or the pilots folder;
    // null when there is none.
    TSituation* Find(const std::string& fileName, bool sleeping) const;
    // The garage (`sleeping`) or the pilots folder, without a closing "\".
    const std::string& Folder(bool sleeping) const { return sleeping ? garage_ : pilots_; }
    // Whether the ".stn" files of both folders are exactly the entries, each in the
    // folder its entry says: false once another program added, removed or renamed one.
    bool MatchesFolders() const;
    // The folder that holds the entry's file now.
    const std::string& FolderOf(const TSituation& entry) const { return IsSleeping(entry) ? garage_ : pilots_; }
    std::size_t AvailableCount() const { return available_.size(); }
    std::size_t SleepingCount() const { return sleeping_.size(); }
    // The entries of each side, in the order read or moved in; the catalogue owns them.
    const std::vector<std::unique_ptr<TSituation>>& Available() const { return available_; }
    const std::vector<std::unique_ptr<TSituation>>& Sleeping() const { return sleeping_; }

    // Move the files of the given situations into the garage, or back into the pilots
    // folder, in the order given, telling `report` of each. Entries already on the
    // target side are not moved and not told of. A file of the same name in the target
    // folder is another situation: that one is Failed (InGarageAlready,
    // InPilotsAlready, naming the file in the way) and the walk goes on with the next.
    // A file that did not arrive is Failed (NotMoved) and ends the walk: the next would
    // most likely fail the same way. A Cancel of `progress` ends the walk after the
    // situation in hand.
    void Sleep(const std::vector<TSituation*>& chosen, const Report& report,
               fileops::BatchProgress& progress = fileops::Unwatched());
    void Wake(const std::vector<TSituation*>& chosen, const Report& report,
              fileops::BatchProgress& progress = fileops::Unwatched());

    // Asked when no trash can take a situation's file, before it is deleted for good;
    // true deletes it for good, false keeps it.
    using ConfirmForGood = std::function<bool(const TSituation& entry, const std::string& file)>;

    // What one situation's delete left in the trash, enough to put it back.
    struct Trashed {
        std::string fileName;
        bool sleeping = false;
        platform::TrashEntry file;
    };

    // Moves the file of each to the trash, or deletes it for good when no trash can
    // take it and `confirm` agrees. A file that stays is Failed (fileops::NotAllTrashed
    // or NotAllDeleted); one the user keeps is Failed with fileops::NoTrashTakes. A
    // failure does not end the walk, a Cancel of
    // `progress` does, after the situation in hand. The entries stay until Remove, so
    // a list may drop its rows first. Returns what went to the trash (for a cancelled
    // walk: what was done).
    std::vector<Trashed> DeleteFiles(const std::vector<TSituation*>& chosen, const ConfirmForGood& confirm,
                                     const Report& report,
                                     fileops::BatchProgress& progress = fileops::Unwatched());

    // Puts trashed situations back where they were and lists them again: all of them
    // or none (fileops::RestoreAllOrNothing: Failed names the file in the way). Throws
    // platform::FileOpenError when a restored file cannot be read.
    messages::Outcome Restore(const std::vector<Trashed>& trashed);

    // Destroys these entries (found by identity); others are left alone.
    void Remove(const std::vector<TSituation*>& gone);

private:
    using Entries = std::vector<std::unique_ptr<TSituation>>;

    void Move(const std::vector<TSituation*>& chosen, Entries& from, const std::string& fromFolder, Entries& to,
              const std::string& toFolder, const Report& report, fileops::BatchProgress& progress);

    std::string pilots_;
    std::string garage_;
    Entries available_;
    Entries sleeping_;
};

} // namespace situations
