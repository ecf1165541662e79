// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Moving files to the desktop trash and back, in the freedesktop.org trash layout
// that file managers share, so that a file manager lists what the program deleted and
// its "Restore" puts a file back where it was (and so that the program's own undo can).
//
// A file on the file system of the home trash goes there (TrashFolders.h); a file on
// another goes to that file system's per-volume trash, since a rename never crosses
// file systems and copying a whole file into the home trash would be neither atomic
// nor quick. A file no trash can take is refused, and deleting it for good
// (DeleteFile, FileOps.h) stays the caller's decision, after asking the user.
//
// QtCore has a trash of its own (QFile::moveToTrash), but the models that delete
// files are free of Qt, so the platform keeps this one.
//
// Moving in: the record info/NAME.trashinfo is created first, exclusively, which
// claims NAME against every other program using the trash; the file is renamed to
// files/NAME only after the record is complete on disk, never over an existing entry.
// A name already taken gets a number: "c172.air", "c172.2.air", "c172.3.air" ...
// Any failure removes the record again and leaves the file where it was.

#include "TrashVolumes.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// One entry in a trash.
struct TrashEntry {
    std::filesystem::path file;      // the trashed file: <trash>/files/NAME
    std::filesystem::path info;      // its record: <trash>/info/NAME.trashinfo
    std::filesystem::path original;  // where it came from (host path, links resolved)
};

enum class TrashFailure {
    None,
    NoFile,     // no file of that name (a folder is not moved either); nothing done
    NoTrash,    // no trash can take it: the home trash lies on another file system
                // and that file system has no usable per-volume trash, or the trash
                // could not be written (full, or the name too long for its record);
                // the caller may offer to delete it for good
    Immovable,  // the file cannot leave its folder (no permission there, or it is
                // immutable); deleting it for good would fail the same way
};

struct TrashResult {
    TrashFailure failure = TrashFailure::None;
    TrashEntry entry;    // where the file went, when failure is None
    std::string reason;  // the system's words for a failure, for the message
    bool Ok() const { return failure == TrashFailure::None; }
};

// Moves a file (a Windows-style path text, WinPath.h) to the trash.
TrashResult MoveToTrash(std::string_view winPath);

// The same for a host path; `volumes` answers which file system a folder lies on.
TrashResult MoveHostFileToTrash(const std::filesystem::path& hostPath,
                                const TrashVolumes& volumes = HostTrashVolumes());

enum class RestoreFailure {
    None,
    DamagedRecord,    // the record cannot be read or holds no valid Path; `file` is the record
    TrashedFileGone,  // the entry is no longer in the trash (emptied, or restored by a
                      // file manager); `file` is the original path, or the record when
                      // the record is gone too
    OriginalTaken,    // a file or folder now stands at the original path; `file` is it
    FolderGone,       // the original's folder is no longer there; `file` is the folder
    Immovable,        // the file could not be moved back; `file` is the original path
};

struct RestoreResult {
    RestoreFailure failure = RestoreFailure::None;
    std::filesystem::path original;  // where the entry belongs, once its record was read
    std::filesystem::path file;      // on failure: the file standing in the way
    std::string reason;              // the system's words, when it gave any
    bool Ok() const { return failure == RestoreFailure::None; }
};

// Puts the entry whose record is `infoPath` (<trash>/info/NAME.trashinfo) back at the
// path its record names, and removes the record. Nothing is replaced: with any
// failure the entry stays in the trash as it was.
RestoreResult RestoreFromTrash(const std::filesystem::path& infoPath);

} // namespace platform
