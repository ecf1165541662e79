// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the main window stands: top, left and height in screen pixels (its width is
// fixed by its pages, so it is not kept).

namespace session {

struct WindowPlace {
    int top = 0;
    int left = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// Moves a stored place back onto a work area of the given size: a top at or below its
// height becomes 0, a left at or beyond its width becomes 0. The comparison is with
// the area's size, not its edges; negative values pass unchanged and the height is
// not limited.
WindowPlace KeepOnWorkArea(WindowPlace place, int workWidth, int workHeight);

} // namespace session
