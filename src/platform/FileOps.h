// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// File and folder operations on Windows-style path texts. None of them throws;
// each returns false on failure.

#include "FileAttributes.h"

#include <string_view>

namespace platform {

bool FileExists(std::string_view winPath);   // a file (not a folder) is there
bool FolderExists(std::string_view winPath); // a folder is there

// Deletes one file. Fails on a folder, a missing file, no access, or a read-only file
// (as on Windows: clear the attributes first with SetFileAttributesNormal).
bool DeleteFile(std::string_view winPath);

// Copies a file, replacing a target of that name. The target keeps the source's
// permissions (so read-only stays read-only), times and DOS attributes. The copy is
// written to a temporary file, flushed to disk and renamed over the target, so the
// target is either the old file or the complete copy. As on Windows, fails when the
// target is a folder, or a read-only file unless readOnly is Replace.
bool CopyFile(std::string_view sourceWinPath, std::string_view targetWinPath,
              ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);

// Renames a file or folder. Replaces an existing target file (as rename(2) does).
bool RenameFile(std::string_view fromWinPath, std::string_view toWinPath);

// Creates one folder (not its parents). Fails when it exists or cannot be made.
bool CreateFolder(std::string_view winPath);

// True when both texts name the same existing file (same device and inode), for
// example "C:\a\x.stn" and "c:/A/X.STN".
bool IsSameFile(std::string_view winPathA, std::string_view winPathB);

} // namespace platform
