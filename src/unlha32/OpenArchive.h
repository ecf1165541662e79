// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Opening the archive a command names, for reading.

#include "unlha32/HostFile.h"

#include <filesystem>
#include <string>

namespace unlha {

struct OpenedArchive {
    std::filesystem::path host; // for opening it again on other threads
    HostFile file;
};

// Opens the archive for reading. Throws UnlhaError: UnlhaBadPath, UnlhaArchiveMissing
// when there is no file of that name, UnlhaNotAnArchive for a folder, UnlhaReadError.
OpenedArchive OpenArchive(const std::string& winPath);

} // namespace unlha
