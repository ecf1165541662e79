// SPDX-License-Identifier: GPL-2.0-or-later
// The pacing of the status line's paints, on a clock the test moves by hand.
#include "forms/PaintPacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using forms::PaintPacer;
using Clock = PaintPacer::Clock;

class PaintPacerTest : public ::testing::Test {
protected:
    Clock::time_point now{Clock::duration(123456789)};
    PaintPacer pacer{[this] { return now; }};
};

TEST_F(PaintPacerTest, TheFirstChangesOfARunPaintAtOnceThenTheClockDecides)
{
    pacer.Start();
    for (int i = 0; i < PaintPacer::Burst; ++i)
        EXPECT_TRUE(pacer.Change()) << i;
    EXPECT_FALSE(pacer.Change());
    now += PaintPacer::Interval - 1us;
    EXPECT_FALSE(pacer.Change());
    now += 1us;
    EXPECT_TRUE(pacer.Change());
    EXPECT_FALSE(pacer.Change());
}

TEST_F(PaintPacerTest, StartBeginsANewRunWhateverTheLastOneUsed)
{
    while (pacer.Change()) {
    }
    pacer.Start();
    EXPECT_TRUE(pacer.Change());
}

// Changes coming every `spacing` for two seconds, as a fill's names come: how many
// paint, and how long a change waits until it, or a later one, is painted.
struct Run {
    Clock::duration spacing;
};

class PaintPacerRunTest : public PaintPacerTest, public ::testing::WithParamInterface<Run> {};

TEST_P(PaintPacerRunTest, PaintsNoMoreThanAScreenShowsAndNeverLagsMoreThanAFrame)
{
    const Clock::duration spacing = GetParam().spacing;
    const Clock::duration length = 2s;
    pacer.Start();
    const Clock::time_point start = now;
    int changes = 0, paints = 0;
    Clock::time_point firstUnpainted{};
    bool waiting = false;
    Clock::duration longestWait{};
    for (; now - start < length; now += spacing) {
        ++changes;
        if (pacer.Change()) {
            ++paints;
            if (waiting)
                longestWait = std::max(longestWait, now - firstUnpainted);
            waiting = false;
        } else if (!waiting) {
            firstUnpainted = now;
            waiting = true;
        }
    }
    const auto frames = static_cast<int>(length / PaintPacer::Interval);
    EXPECT_LE(paints, PaintPacer::Burst + frames + 1);
    // Slower than the screen: every change paints.
    if (spacing >= PaintPacer::Interval) {
        EXPECT_EQ(paints, changes);
    }
    // A name not painted is replaced on screen within one interval (and the next change).
    EXPECT_LE(longestWait, PaintPacer::Interval + spacing);
    // And the screen follows: about one paint per interval, not fewer.
    EXPECT_GE(paints, std::min(changes, frames * 9 / 10));
}

INSTANTIATE_TEST_SUITE_P(Spacings, PaintPacerRunTest,
                         ::testing::Values(Run{10us}, Run{100us}, Run{1ms}, Run{7ms}, Run{16667us}, Run{40ms}));

} // namespace
