// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the bit stream of the -lh5- family, most significant bit first, and counts
// the bytes written.

#include "unlha32/ByteSink.h"

#include <cstdint>
#include <vector>

namespace unlha {

class BitWriter {
public:
    explicit BitWriter(ByteSink& sink);

    // Writes the low n bits (0..32) of value.
    void Put(int n, uint32_t value)
    {
        if (n == 0)
            return;
        bits_ |= static_cast<uint64_t>(value & (0xFFFFFFFFu >> (32 - n))) << (64 - count_ - n);
        count_ += n;
        if (count_ >= 32)
            Drain();
    }

    // Pads the last byte with zero bits and hands everything to the sink.
    void Finish();

    // Bytes written so far, the pending bits included.
    uint64_t Size() const { return written_ + buffer_.size() + static_cast<uint64_t>((count_ + 7) / 8); }

private:
    void Drain();
    void FlushBuffer();

    ByteSink& sink_;
    std::vector<uint8_t> buffer_;
    uint64_t bits_ = 0; // left-aligned
    int count_ = 0;
    uint64_t written_ = 0;
};

} // namespace unlha
