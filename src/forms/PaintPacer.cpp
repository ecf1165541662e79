// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/PaintPacer.h"

#include <algorithm>
#include <utility>

namespace forms {

PaintPacer::PaintPacer(Now now)
    : now_(std::move(now))
{
    Start();
}

void PaintPacer::Start()
{
    next_ = now_();
}

bool PaintPacer::Change()
{
    const Clock::time_point now = now_();
    // A change is refused while more than Burst-1 intervals ahead of schedule: six changes at the
    // Start instant paint, and the seventh waits one Interval.
    if (now < next_ - (Burst - 1) * Interval)
        return false;
    next_ = std::max(next_, now) + Interval;
    return true;
}

} // namespace forms
