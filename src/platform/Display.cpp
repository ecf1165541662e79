// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Display.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// True only when the variable is set and not empty, so DISPLAY="" counts as no display named.
bool Set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// The window systems that need a display server to connect to.
bool NeedsDisplayServer(std::string_view name)
{
    return name == "xcb" || name.starts_with("wayland");
}

} // namespace

bool DisplayExpected(const std::string& platformOption, bool displayOption)
{
    std::string_view platforms = platformOption;
    // A non-empty "-platform" value wins, and QT_QPA_PLATFORM is read only when it is empty.
    if (platforms.empty() && Set("QT_QPA_PLATFORM"))
        platforms = std::getenv("QT_QPA_PLATFORM");
    // Each ";"-split entry's name is its text before ":"; the first named platform that needs no
    // display server decides. For "wayland:x;offscreen", "wayland" is passed over and "offscreen"
    // returns true.
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        const std::string_view entry = platforms.substr(0, end);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty() && !NeedsDisplayServer(name))
            return true;
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    // Reached when there is no platform name or every one needs a display server; then only a
    // named display makes it true.
    return displayOption || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

} // namespace platform
