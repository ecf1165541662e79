// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Moving and deleting the families of files of one folder that match a name pattern.

#include "platform/Trash.h"

#include <string>

namespace fileops {

// What a deletion did: how many files matched and how many are gone.
struct DeleteOutcome {
    int matched = 0;
    int deleted = 0;
    // Every matching file is gone (also when nothing matched).
    bool Complete() const { return deleted == matched; }
};

// Deletes every file of Folder matching Pattern (hidden, system and folder entries
// never match), clearing read-only first. A failure does not stop the others.
DeleteOutcome DeleteMatchingFiles(std::string Folder, std::string Pattern);

// What a move did: how many files matched, how many arrived, and the first name that
// did not (for the caller's message).
struct MoveOutcome {
    int matched = 0;
    int moved = 0;
    std::string firstFailure;
    bool Complete() const { return moved == matched; }
};

// Moves every file of SourceFolder matching Pattern into TargetFolder under the same
// name. A source is removed only after its copy is complete and on disk.
MoveOutcome MoveMatchingFiles(std::string SourceFolder, std::string Pattern, std::string TargetFolder);

// What a move to the desktop trash did: how many files matched, how many went, and
// why the first that did not go stayed (the walk stops there).
struct TrashOutcome {
    int matched = 0;
    int trashed = 0;
    std::string firstFailure;                                 // its name
    platform::TrashFailure failure = platform::TrashFailure::None;
    std::string reason;                                       // the system's words
    bool Complete() const { return trashed == matched; }
};

// Moves every file of Folder matching Pattern to the trash (platform/Trash.h), so a
// file manager can restore it. Stops at the first file no trash takes: when none can,
// the next would fare the same, and deleting for good is the caller's decision.
TrashOutcome TrashMatchingFiles(std::string Folder, std::string Pattern);

} // namespace fileops
