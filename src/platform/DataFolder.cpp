// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/DataFolder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path ProgramDataFolder()
{
    // A relative XDG_DATA_HOME is ignored, as the desktop's folder rules require.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "MIRELTA";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/") / ".local" / "share" / "MIRELTA";
}

} // namespace platform
