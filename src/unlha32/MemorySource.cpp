// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/MemorySource.h"

#include <algorithm>
#include <cstring>

namespace unlha {

std::size_t MemorySource::Read(uint8_t* buffer, std::size_t size)
{
    // pos_ never passes the size, so the subtraction cannot wrap; at the end n is 0 and the read
    // returns 0.
    const std::size_t n = std::min(size, bytes_.size() - pos_);
    if (n > 0)
        std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

uint64_t MemorySource::Skip(uint64_t size)
{
    // Clamped the same way, so skipping past the end stops at the end.
    const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(size, bytes_.size() - pos_));
    pos_ += n;
    return n;
}

} // namespace unlha
