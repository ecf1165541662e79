// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/LimitedSource.h"

#include <algorithm>

namespace unlha {

std::size_t LimitedSource::Read(uint8_t* buffer, std::size_t size)
{
    // Asks the inner source for no more than the limit leaves, so once left_ is 0 every read
    // returns 0.
    const std::size_t n = inner_.Read(buffer, static_cast<std::size_t>(std::min<uint64_t>(size, left_)));
    left_ -= n;
    return n;
}

uint64_t LimitedSource::Skip(uint64_t size)
{
    // Skips are capped the same way, and only the bytes actually skipped are taken off the limit.
    const uint64_t n = inner_.Skip(std::min(size, left_));
    left_ -= n;
    return n;
}

} // namespace unlha
