// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A private folder for the copies a read needs (an LZH archive handed to the
// archiver, an archive inside an archive), removed with everything in it when the
// object goes. It is made in the system's temporary folder, never among the
// simulator's files.

#include <filesystem>

namespace installer {

class ScratchFolder {
public:
    // Throws std::filesystem::filesystem_error when no folder can be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A new name in the folder, ending in `extension` (".lzh"): "3.lzh".
    std::filesystem::path NewName(const std::string& extension);

private:
    std::filesystem::path path_;
    int next_ = 0;
};

} // namespace installer
