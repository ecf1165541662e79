// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The steps of writing a batch of new files that appear together: each is written
// under a temporary name of ours (PendingFile::KeepAs), the file systems are flushed
// once for the whole batch, and only then are the files renamed to their names. One
// flush per file would cost more than the writing for a batch of many small files.
//
// Every step goes through the fault seam (IoFaults.h) and throws std::system_error
// with the errno value and the step's name on failure.

#include <filesystem>
#include <string_view>

namespace platform {

// Writes every byte of `data` to the open file `fd`.
void WriteAll(int fd, std::string_view data);

// Flushes the data of one file to disk: for a batch of a few files, where flushing
// the whole file system would wait for every other program's writes too.
void SyncFileData(int fd);

// Flushes to disk everything written on the file system that holds `folder`.
void SyncFileSystemOf(const std::filesystem::path& folder);

// Renames `from` to `to` only while nothing is at `to` (EEXIST otherwise); `to`
// never replaces a file that came in the meantime.
void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace platform
