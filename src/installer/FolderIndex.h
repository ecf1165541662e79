// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The files of one target folder, listed once for a whole plan: which names are taken,
// without regard to case, as the simulator (and Wine) find them.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

class FolderIndex {
public:
    // Lists the folder (Windows-style, code page 932). A folder that is not there, or
    // cannot be read, holds nothing.
    explicit FolderIndex(const std::string& winFolder);

    // The host path of the file of that name (code page 932) in any case; nothing
    // when none is there.
    std::optional<std::filesystem::path> Find(std::string_view name) const;

    // The folder's host path; nothing when its drive is not mapped.
    const std::optional<std::filesystem::path>& Host() const { return host_; }
    const std::string& WinFolder() const { return winFolder_; }

private:
    std::string winFolder_;
    std::optional<std::filesystem::path> host_;
    std::map<std::string, std::filesystem::path> files_; // upper-cased program name -> host path
};

} // namespace installer
