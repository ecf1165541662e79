// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How a run waits for another run that holds the writer lock: the window and the
// command line show the waiting their own way, tests drive it without a clock.

#include "platform/InstallationLock.h"

namespace session {

class WriterWait {
public:
    virtual ~WriterWait() = default;
    // Called once, when the lock was found held by `holder`.
    virtual void Waiting(const platform::LockHolder& holder) = 0;
    // Waits a little before the next try; false once the time to wait is over.
    virtual bool Pause() = 0;
};

} // namespace session
