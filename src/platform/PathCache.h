// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Folder listings remembered for the length of one operation.
//
// Resolving a Windows-style path reads folders (every name is looked up without
// regard to case, the drive letter through its link), and a folder search lists the
// whole folder. An operation that puts a hundred aircraft to sleep would read the same
// few folders thousands of times. While a PathCacheScope is alive, each folder is
// listed once and kept, and so is what each drive letter leads to. The changes made
// through this layer (delete, rename, copy, create a folder, write a file, the trash)
// are applied to the listings they touch, so an operation always sees its own work.
// When the last scope ends, everything is dropped: what other programs changed is seen
// by the next operation.
//
// Scopes nest and are process-wide: a scope opened on one thread serves the lookups of
// every thread until it ends; the listings are guarded by a lock.

#include <filesystem>
#include <string_view>

namespace platform {

// Open for the length of one operation (a set apply, a batch of sleeps); the one that
// opens the scope is its caller, so that every step of it shares the listings.
class PathCacheScope {
public:
    PathCacheScope();
    ~PathCacheScope();
    PathCacheScope(const PathCacheScope&) = delete;
    PathCacheScope& operator=(const PathCacheScope&) = delete;
};

// For code that changes a folder by host path rather than through this layer (the
// archiver library): applies the change to the remembered listing of the folder that
// holds `hostPath`. Does nothing without a scope.
void NoteCreated(const std::filesystem::path& hostPath);
void NoteRemoved(const std::filesystem::path& hostPath);

// Drops every remembered listing, the scope staying open: for after a call into code
// with its own copy of this layer (the archiver library), which may have changed any
// folder without telling these listings.
void ForgetListings();
// Drops the remembered listing of one folder (a Windows-style path), under every
// spelling: for after a call into that code which can only have changed this folder.
// Drops them all when the folder cannot be found.
void ForgetListingOf(std::string_view winFolder);

} // namespace platform
