// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/ByteSource.h"

#include <algorithm>

namespace unlha {

uint64_t ByteSource::Skip(uint64_t size)
{
    uint8_t buffer[4096];
    uint64_t done = 0;
    // Without an override, data is skipped by reading it in chunks of at most 4096 bytes. A zero
    // read means the end, so fewer than size come back.
    while (done < size) {
        const std::size_t got = Read(buffer, static_cast<std::size_t>(std::min<uint64_t>(sizeof buffer, size - done)));
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace unlha
