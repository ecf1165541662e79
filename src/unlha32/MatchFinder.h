// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The input window of the compressor and its hash chains: for the position being
// coded, the longest earlier occurrence within the history.

#include "unlha32/ByteSource.h"

#include <cstdint>
#include <vector>

namespace unlha {

class MatchFinder {
public:
    struct Match {
        int length = 0;        // 0 when none of at least the minimum length
        uint32_t distance = 0; // bytes back, minus one
    };

    MatchFinder(ByteSource& source, int historyBits, int maxChain);

    // Bytes from the current position to the end of the input (at most the look-ahead);
    // 0 at the end. Reads more input as needed.
    int Available();

    uint8_t Byte() const { return data_[pos_]; }

    // Enters the current position into the chains and moves one byte on.
    void Advance();

    // The longest match at the current position longer than `atLeast` (the match
    // already in hand), or one of length 0. Call before Advance for this position.
    Match Longest(int atLeast) const;

private:
    void Fill();
    uint32_t Hash(int at) const;

    ByteSource& source_;
    int history_;
    int maxChain_;
    std::vector<uint8_t> data_;
    std::vector<int32_t> head_;
    std::vector<int32_t> prev_;
    int pos_ = 0;
    int end_ = 0;
    bool eof_ = false;
};

} // namespace unlha
