// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/DataFolder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path ProgramDataFolder()
{
    // The base directory specification says a relative value is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "MIRELTA";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/") / ".local" / "share" / "MIRELTA";
}

} // namespace platform
