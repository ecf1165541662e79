// SPDX-License-Identifier: GPL-2.0-or-later
#include "session/TimedWriterWait.h"

#include <thread>

namespace session {

TimedWriterWait::TimedWriterWait(std::chrono::milliseconds limit, std::chrono::milliseconds step)
    : limit_(limit), step_(step)
{
}

bool TimedWriterWait::Pause()
{
    const auto now = std::chrono::steady_clock::now();
    // The clock starts at the first pause, not at construction, so the limit counts from when the
    // waiting begins.
    if (!began_)
        began_ = now;
    // The limit is checked before sleeping, so a zero limit never sleeps and the last step starts
    // just before the limit.
    if (now - *began_ >= limit_)
        return false;
    std::this_thread::sleep_for(step_);
    return true;
}

} // namespace session
