// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/ScratchFolder.h"

#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace installer {

// A name already taken is tried again with a new random number; any other error, or a 101st
// failure, throws.
ScratchFolder::ScratchFolder()
{
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0;; ++attempt) {
        path_ = base / ("orvik-install-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(path_, error))
            break;
        if (error || attempt == 100)
            throw fs::filesystem_error("create scratch folder", path_, error);
    }
    // Only the owner may read, write or enter the folder.
    fs::permissions(path_, fs::perms::owner_all);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Errors are swallowed, since a destructor must not throw.
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::NewName(const std::string& extension)
{
    // Numbered from zero within this object, so names never repeat in its folder: "0.lzh", then
    // "1.zip".
    return path_ / (std::to_string(next_++) + extension);
}

} // namespace installer
