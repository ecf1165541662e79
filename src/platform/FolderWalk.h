// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Inside the platform layer: the folder walk that every search is made of, for the
// searches of FileSearch.h and FileHeads.h.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::detail {

// One entry of the open folder whose name matches the search's pattern.
struct FolderEntry {
    int folder = -1;                              // descriptor of the open folder
    const std::filesystem::path* hostFolder = nullptr;
    std::string_view winFolder;                   // the pattern's folder text, with its separator
    const char* hostName = nullptr;               // the entry's name in the folder
    unsigned char type = 0;                       // its type as the folder lists it (DT_*)
    std::string name;                             // its name as code page 932 bytes; may be moved out
};

// Walks the folder of a Windows-style pattern ("folder\name-pattern") and calls
// `visit` for each entry whose name matches, in the order of the folder. Names a
// Windows name cannot hold are skipped, and so, for `filesOnly`, are the entries that
// the folder already shows to be folders or hidden by their name. A missing folder or
// unmapped drive visits nothing. What `visit` throws ends the walk and goes on to the
// caller; the folder is closed either way.
void WalkFolder(std::string_view winPattern, bool filesOnly, const std::function<void(FolderEntry&)>& visit);

} // namespace platform::detail
