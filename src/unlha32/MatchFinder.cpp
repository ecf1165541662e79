// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/MatchFinder.h"

#include "unlha32/LhFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace unlha {

namespace {

// The first three bytes of a position hash to one of 2^15 chain heads.
constexpr int kHashBits = 15;
// data_ holds the history, then up to this much fresh input, a full-length match and the slack.
constexpr int kReadSize = 64 * 1024;
constexpr int kSlack = 8; // the 8-byte compare may look this far past the data
// A match this long is taken without looking for a longer one: on the benchmark's
// corpora 32 costs less than 0.01% of size against 64 and saves a tenth of the time.
constexpr int kNiceLength = 32;

// A memcpy load, so the 8-byte compare can read at any offset in data_.
uint64_t Load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

// head_ and prev_ start at -1, meaning no earlier position; prev_ has one link per byte of data_,
// indexed by position.
MatchFinder::MatchFinder(ByteSource& source, int historyBits, int maxChain)
    : source_(source),
      history_(1 << historyBits),
      maxChain_(maxChain),
      data_(static_cast<std::size_t>(history_ + kReadSize + lh::kMaxMatch + kSlack), 0),
      head_(std::size_t{1} << kHashBits, -1),
      prev_(data_.size(), -1)
{
}

uint32_t MatchFinder::Hash(int at) const
{
    // Reads three bytes from `at`, so callers only hash positions with at least kMinMatch bytes
    // before end_; the multiply keeps the top kHashBits bits.
    const uint32_t v = data_[at] | (data_[at + 1] << 8) | (data_[at + 2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

int MatchFinder::Available()
{
    // Refills while fewer than kMaxMatch + kMinMatch bytes remain, so a full-length match and the
    // hash of its bytes lie inside the data.
    if (end_ - pos_ < lh::kMaxMatch + lh::kMinMatch && !eof_)
        Fill();
    return std::min(end_ - pos_, lh::kMaxMatch);
}

void MatchFinder::Fill()
{
    // Keep the history before the position; the chains follow the move.
    const int drop = std::max(0, pos_ - history_);
    if (drop > 0) {
        std::memmove(data_.data(), data_.data() + drop, static_cast<std::size_t>(end_ - drop));
        for (int32_t& h : head_)
            h = h >= drop ? h - drop : -1;
        for (int i = 0; i < end_ - drop; ++i) {
            const int32_t p = prev_[i + drop];
            prev_[i] = p >= drop ? p - drop : -1;
        }
        pos_ -= drop;
        end_ -= drop;
    }
    // The last kSlack bytes are never filled, so the 8-byte compare near end_ stays inside the
    // vector.
    const int capacity = static_cast<int>(data_.size()) - kSlack;
    // A read may return fewer bytes than asked for; only a read of 0 marks the end of the input.
    while (end_ < capacity && !eof_) {
        const std::size_t got = source_.Read(data_.data() + end_, static_cast<std::size_t>(capacity - end_));
        if (got == 0)
            eof_ = true;
        end_ += static_cast<int>(got);
    }
}

void MatchFinder::Advance()
{
    // Positions with fewer than three bytes left are not hashed, because Hash reads three; pos_
    // still moves on.
    if (end_ - pos_ >= lh::kMinMatch) {
        const uint32_t h = Hash(pos_);
        prev_[pos_] = head_[h];
        head_[h] = pos_;
    }
    ++pos_;
}

MatchFinder::Match MatchFinder::Longest(int atLeast) const
{
    Match best;
    const int maxLength = std::min(end_ - pos_, lh::kMaxMatch);
    if (maxLength < lh::kMinMatch || atLeast >= maxLength)
        return best;
    // Only strictly longer matches count; the floor of kMinMatch - 1, which is 2, lets a 3-byte
    // match qualify.
    int bestLength = std::max(atLeast, lh::kMinMatch - 1);
    // Candidates older than the history are out of reach, and the chain walk stops at the first of
    // them.
    const int limit = pos_ - history_;
    const uint8_t* here = data_.data() + pos_;
    int chain = maxChain_;
    // A long match in hand is rarely beaten: look less far.
    if (atLeast >= 32)
        chain >>= 2;
    for (int32_t cand = head_[Hash(pos_)]; cand >= 0 && cand >= limit && chain-- > 0; cand = prev_[cand]) {
        const uint8_t* there = data_.data() + cand;
        // A longer match must agree at index bestLength, and the first two bytes rule out hash
        // collisions before the full compare.
        if (there[bestLength] != here[bestLength] || there[0] != here[0] || there[1] != here[1])
            continue;
        int length = 0;
        while (length < maxLength) {
            const uint64_t diff = Load64(here + length) ^ Load64(there + length);
            // The lowest differing byte comes from the trailing zero bits on little-endian: a
            // first set bit of 19 means 2 more equal bytes.
            if (diff != 0) {
                if constexpr (std::endian::native == std::endian::little)
                    length += std::countr_zero(diff) / 8;
                else
                    length += std::countl_zero(diff) / 8;
                break;
            }
            length += 8;
        }
        // Whole 8-byte steps can run past maxLength, so the length is clipped to it.
        length = std::min(length, maxLength);
        if (length > bestLength) {
            bestLength = length;
            best.length = length;
            // Stored minus one: a candidate at pos_ - 1 gives distance 0.
            best.distance = static_cast<uint32_t>(pos_ - cand - 1);
            if (length >= maxLength || length >= kNiceLength)
                break;
        }
    }
    return best;
}

} // namespace unlha
