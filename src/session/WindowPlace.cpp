// SPDX-License-Identifier: GPL-2.0-or-later
#include "session/WindowPlace.h"

namespace session {

WindowPlace KeepOnWorkArea(WindowPlace place, int workWidth, int workHeight)
{
    // Each coordinate is reset on its own: a left still on the area keeps its value when only the
    // top is reset.
    if (place.top >= workHeight)
        place.top = 0;
    if (place.left >= workWidth)
        place.left = 0;
    return place;
}

} // namespace session
