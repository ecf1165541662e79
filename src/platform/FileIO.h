// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading whole files and replacing them atomically.

#include "FileAttributes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Reads at most maxBytes from the start of a file (shared read). Throws FileOpenError
// naming the file when it cannot be opened or read.
std::string ReadFileBytes(std::string_view winPath, std::size_t maxBytes = std::string::npos);

// The same, also giving the file's modification time (nanoseconds since the epoch) as
// the open file had it before the read. A write during the read leaves a later time
// on the file, so that time never passes for the time of bytes it did not produce.
std::string ReadFileBytes(std::string_view winPath, std::size_t maxBytes, int64_t& modifiedNs);

// The size of a file in bytes. Throws FileOpenError when it cannot be examined.
std::size_t FileSize(std::string_view winPath);

// Writes the content to a temporary file in the target's folder, flushes it to disk,
// renames it over the target and syncs the folder. A new file gets mode 0644 less the
// umask; an existing target keeps its permissions. On any failure the temporary file
// is removed, the target is left as it was, and FileCreateError names the file and
// the step that failed; a folder that the program may not write in is named as such.
// As on Windows, a read-only target (FileAttributes.h) is not written over, which is
// a FileCreateError too, unless readOnly is Replace: the target is then replaced like
// any other and stays read-only.
void ReplaceFile(std::string_view winPath, std::string_view content,
                 ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);

// The same for a host path (used by the settings store, which lives outside the prefix).
void ReplaceHostFile(const std::string& hostPath, std::string_view content);

} // namespace platform
