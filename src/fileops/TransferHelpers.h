// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Moving and deleting the families of files of one folder that match a name pattern.

#include "messages/Outcome.h"
#include "platform/Trash.h"

#include <string>
#include <vector>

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

// How a user's delete removes files: to the desktop trash, from where the user (or
// the program's undo) can put them back, or for good once the user agreed.
enum class Removal {
    ToTrash,
    ForGood,
};

// What a removal did. To the trash, the walk ends at the first file no trash can
// take (`noTrash` names it), so the caller can ask before anything is lost for good.
struct RemoveOutcome {
    int matched = 0;
    int removed = 0;
    std::vector<platform::TrashEntry> trashed; // in the order moved
    std::string noTrash;                       // Windows-style path; empty when every file found a trash
    bool Complete() const { return removed == matched && noTrash.empty(); }
};

// Removes every file of Folder matching Pattern (as DeleteMatchingFiles matches)
// the way asked. A file that cannot be moved or deleted does not stop the others;
// a file no trash can take stops the walk, and the files moved before it stay in the
// trash (outcome.trashed tells which).
RemoveOutcome RemoveMatchingFiles(const std::string& folder, const std::string& pattern, Removal how);

// Puts trashed files back where they were, the last moved first. Stops at the first
// that cannot go back and returns its failure; those restored before it stay restored.
platform::RestoreResult RestoreTrashed(const std::vector<platform::TrashEntry>& trashed);

// Puts trashed files back where they were, all of them or none: first looks that each
// is still in the trash and that nothing stands at its place, then restores them; a
// restore that fails half-way sends those already back to the trash again. Done, or
// Failed naming the file in the way (RestoreBlocked); never Partly.
messages::Outcome RestoreAllOrNothing(const std::vector<platform::TrashEntry>& trashed);

} // namespace fileops
