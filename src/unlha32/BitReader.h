// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reads the bit stream of the -lh5- family, most significant bit first.
//
// Decoders look a few bits ahead of what they use, so reading past the end of the
// packed data gives zero bits for a little while, as the classic decoders do; a stream
// that needs more than that is cut short, and that is an error (UnlhaCorruptData), so a
// damaged member can never make a decoder spin on an endless run of zeros.

#include "unlha32/ByteSource.h"

#include <cstdint>
#include <vector>

namespace unlha {

class BitReader {
public:
    explicit BitReader(ByteSource& source);

    // The next n bits (1..32) without using them.
    uint32_t Peek(int n)
    {
        if (count_ < n)
            Refill();
        return static_cast<uint32_t>(bits_ >> (64 - n));
    }

    // Uses n bits (0..32) that Peek has made available.
    void Skip(int n)
    {
        bits_ <<= n;
        count_ -= n;
    }

    // The next n bits (0..16).
    uint32_t Get(int n)
    {
        if (n == 0)
            return 0;
        const uint32_t value = Peek(n);
        Skip(n);
        return value;
    }

    // The bit buffer itself, for a decoder's inner loop to keep in registers: taken,
    // used (the next bit is the top one), and put back before any other call here.
    struct State {
        uint64_t bits;
        int count;
    };
    State Take() const { return {bits_, count_}; }
    void Put(State state)
    {
        bits_ = state.bits;
        count_ = state.count;
    }

    // Makes at least n bits (1..56) available.
    void Ensure(int n)
    {
        if (count_ < n)
            Refill();
    }

private:
    void Refill();

    ByteSource& source_;
    std::vector<uint8_t> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    uint64_t bits_ = 0; // left-aligned: the next bit is the top one
    int count_ = 0;
    int padding_ = 0;   // zero bytes supplied after the end
};

} // namespace unlha
