// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A wait for the writer lock on the steady clock: a few seconds, then the run gives up.

#include "session/WriterWait.h"

#include <chrono>
#include <optional>

namespace session {

class TimedWriterWait : public WriterWait {
public:
    // How long a run waits for another writer, in all.
    static constexpr std::chrono::milliseconds DefaultLimit{5000};

    explicit TimedWriterWait(std::chrono::milliseconds limit = DefaultLimit,
                             std::chrono::milliseconds step = std::chrono::milliseconds(100));

    // Sleeps one step; false once `limit` has passed since the first pause.
    bool Pause() override;

private:
    std::chrono::milliseconds limit_;
    std::chrono::milliseconds step_;
    std::optional<std::chrono::steady_clock::time_point> began_;
};

} // namespace session
