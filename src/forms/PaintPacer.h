// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// When a line whose text changes thousands of times a second is worth painting.
//
// A fill names every file it reads, ten thousand in a second or two; nobody reads that
// many names, a screen shows at most one frame per refresh, and each paint that
// reaches the window system costs as much as reading dozens of files. So paints are
// paced by the clock: the first change after Start paints at once, so do the next few
// (a short fill still shows each of its names), and after that at most one change per
// interval paints. A change that does not paint is painted by the first change that
// comes one interval or more after the last paint, so what is on screen is never more
// than one interval behind while changes keep coming.
//
// The schedule is a "generic cell rate" one: a theoretical time for the next paint
// moves on by one interval per paint, and a paint may come early by the burst's
// allowance.

#include <chrono>
#include <functional>

namespace forms {

class PaintPacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // Thirty paints a second: the name keeps moving to the eye and is never more than
    // a thirtieth of a second behind.
    static constexpr Clock::duration Interval = std::chrono::microseconds(33333);
    // Changes after Start that paint without waiting for the clock: a fill of a few
    // files shows each name.
    static constexpr int Burst = 6;

    explicit PaintPacer(Now now = &Clock::now);

    // A new run of changes begins: its first change paints at once.
    void Start();

    // A change came; true when it should be painted now (and is counted as painted).
    bool Change();

private:
    Now now_;
    Clock::time_point next_{}; // the theoretical time of the next paint
};

} // namespace forms
