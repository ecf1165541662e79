// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How a batch of add-on operations (a multiple selection, a set, a garage check) tells
// whoever watches it how far it is, and learns that it should stop. The batch calls
// Begin before each item and Cancelled after it; a Cancel therefore never cuts an item
// in half: the one in hand is finished, what was done stays done, and the batch
// reports it.

#include <cstddef>
#include <string>

namespace fileops {

class BatchProgress {
public:
    virtual ~BatchProgress() = default;

    // Item `index` (counted from 0) of `count` is about to be worked on; `name` is what
    // the user knows it by (a file name, as the model holds it: code page 932 bytes).
    virtual void Begin(std::size_t index, std::size_t count, const std::string& name) = 0;

    // Asked after each item; true stops the batch before the next one.
    virtual bool Cancelled() = 0;
};

// For batches nobody watches: reports nowhere, never stops.
class SilentProgress final : public BatchProgress {
public:
    void Begin(std::size_t, std::size_t, const std::string&) override {}
    bool Cancelled() override { return false; }
};

// The one SilentProgress the walks default to; it holds no state.
inline BatchProgress& Unwatched()
{
    static SilentProgress silent;
    return silent;
}

} // namespace fileops
