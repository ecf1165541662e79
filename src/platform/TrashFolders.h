// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The folders of the freedesktop.org trash. Each user has a home trash,
// $XDG_DATA_HOME/Trash, for files on the file system it lies on; each other file
// system may have a per-volume trash below its top folder, either in a ".Trash"
// folder the administrator made for all users ($topdir/.Trash/$uid) or in the user's
// own $topdir/.Trash-$uid. A trash folder holds "files" (the entries) and "info" (one
// NAME.trashinfo record for each entry NAME).

#include <filesystem>
#include <optional>

namespace platform {

// $XDG_DATA_HOME/Trash; $HOME/.local/share/Trash when XDG_DATA_HOME is unset, empty
// or not absolute (the base directory rules say to ignore a relative one). Read from
// the environment at each call, so a test can set XDG_DATA_HOME to a folder of its own.
std::filesystem::path HomeTrashFolder();

// Makes the home trash ready: creates what is missing of it and of its "files" and
// "info" folders with mode 0700. Returns the trash folder, or nothing when it cannot
// be made.
std::optional<std::filesystem::path> PrepareHomeTrash();

// Makes ready the per-volume trash below a file system's top folder and returns it:
// $topdir/.Trash/$uid when $topdir/.Trash is a folder (not a link) with the sticky bit
// set, so no user can remove another's trash; else $topdir/.Trash-$uid. Folders are
// made with mode 0700 where missing; one that is found must be a folder, not a link,
// and owned by this user, or it is not used (anyone who can write to the medium could
// have put a link there). Nothing when neither can be used.
std::optional<std::filesystem::path> PrepareVolumeTrash(const std::filesystem::path& topDir);

// The folder a relative Path in a trash folder's records starts from: the top folder
// of a per-volume trash ($topdir for both kinds), the trash's parent for the home one.
std::filesystem::path TrashTopDir(const std::filesystem::path& trashFolder);

} // namespace platform
