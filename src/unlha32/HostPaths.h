// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The archiver's side of the platform's path handling: Windows-style texts resolved to
// host paths and file times.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace unlha {

// The host path of a Windows-style path text. Throws UnlhaError (UnlhaBadPath) for an
// unmapped drive or a name the host cannot hold.
std::filesystem::path ResolveOrThrow(std::string_view winPath);

// folder + "\" + name, without doubling a separator the folder ends with; a name alone
// when the folder is empty; "X:name" for a bare drive.
std::string JoinWinPath(std::string_view folder, std::string_view name);

// Modification time in seconds since 1970-01-01 UTC.
int64_t ModifiedTime(const std::filesystem::path& path);
// Returns false when the time cannot be set.
bool SetModifiedTime(const std::filesystem::path& path, int64_t unixTime);

} // namespace unlha
