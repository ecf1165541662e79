// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whether a window can be shown at all, judged before Qt tries: Qt ends the program
// with an abort when it finds no window system.

#include <string>

namespace platform {

// True when the Qt platform to be used needs no display (offscreen, minimal, linuxfb,
// eglfs, vnc, ...: any but "xcb" and "wayland*"), or when a display is named:
// DISPLAY or WAYLAND_DISPLAY is set, or `displayOption` (Qt's "-display" was given).
// `platformOption` is Qt's "-platform" value, which wins over QT_QPA_PLATFORM; either
// may list several names split by ";", each with ":parameters".
bool DisplayExpected(const std::string& platformOption, bool displayOption);

} // namespace platform
