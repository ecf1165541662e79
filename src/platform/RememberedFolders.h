// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Inside the platform layer: what a PathCacheScope keeps (PathCache.h), for the path
// resolution and the folder search.

#include "FolderListing.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace platform::detail {

// Calls `use` with the listing of a host folder: the remembered one, else one read
// now from `openFolder` (a descriptor of that folder, or -1 to open it here) and
// remembered while a scope is open. Returns false, without calling it, when the folder
// cannot be read. `use` may run under the lock of the remembered listings: it copies what
// it needs and never calls back into this layer.
bool UseListing(const std::filesystem::path& folder, int openFolder,
                const std::function<void(const FolderListing&)>& use);

// True while a scope is open.
bool Remembering();

// The remembered answers of WinPath.cpp, kept only while a scope is open: what a drive
// letter (a to z) leads to, and whether a host folder is a drive's root. Nothing when
// not asked yet.
std::optional<std::optional<std::filesystem::path>> RememberedDrive(char lower);
void RememberDrive(char lower, const std::optional<std::filesystem::path>& root);
std::optional<bool> RememberedIsDriveRoot(const std::filesystem::path& folder);
void RememberIsDriveRoot(const std::filesystem::path& folder, bool root);

} // namespace platform::detail
