// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/FolderIndex.h"

#include "platform/CodePage.h"
#include "platform/WinPath.h"

namespace fs = std::filesystem;

namespace installer {

FolderIndex::FolderIndex(const std::string& winFolder) : winFolder_(winFolder), host_(platform::ResolvePath(winFolder))
{
    // A drive that is not mapped leaves host_ empty and the index with no files.
    if (!host_)
        return;
    std::error_code error;
    // A read error ends the listing but keeps the names already found.
    for (fs::directory_iterator it(*host_, error), end; !error && it != end; it.increment(error)) {
        // Folders, and entries whose type cannot be read, are skipped.
        if (!it->is_regular_file(error))
            continue;
        // Names that code page 932 cannot hold are skipped. Keys are upper-cased, so "readme.txt"
        // is stored as "README.TXT", and when two names fold to the same key, the first one listed
        // is kept.
        if (const auto name = platform::HostNameToProgram(it->path().filename().string()))
            files_.emplace(platform::AnsiUpperCase(*name), it->path());
    }
}

std::optional<fs::path> FolderIndex::Find(std::string_view name) const
{
    // Upper-cases the name the same way, so a lookup ignores case.
    const auto it = files_.find(platform::AnsiUpperCase(name));
    if (it == files_.end())
        return std::nullopt;
    return it->second;
}

} // namespace installer
