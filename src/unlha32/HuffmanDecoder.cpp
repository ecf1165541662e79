// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/HuffmanDecoder.h"

#include <algorithm>

namespace unlha {

bool HuffmanDecoder::Build(const uint8_t* lengths, int count)
{
    // Clearing single_ means a table built after BuildSingle decodes by lengths again.
    single_ = -1;
    countOf_.fill(0);
    for (int s = 0; s < count; ++s) {
        if (lengths[s] > kMaxLength)
            return false;
        ++countOf_[lengths[s]];
    }
    // Length 0 marks unused symbols; dropping their count keeps them out of the Kraft sum, the
    // code ranges and sorted_.
    countOf_[0] = 0;

    // Kraft sum in units of 2^-16: more than 1 means the lengths over-subscribe.
    uint32_t used = 0;
    for (int len = 1; len <= kMaxLength; ++len)
        used += static_cast<uint32_t>(countOf_[len]) << (kMaxLength - len);
    // Example: two codes of length 1 give 2 × 2^15 = 2^16, a full code; a third code of any length
    // goes over.
    if (used > (1u << kMaxLength))
        return false;

    uint32_t code = 0;
    uint16_t index = 0;
    for (int len = 1; len <= kMaxLength; ++len) {
        firstCode_[len] = code;
        firstIndex_[len] = index;
        // The first code of the next length is (first + count) doubled: one code of length 1 and
        // two of length 2 give first codes 0, 10 and 110.
        code = (code + countOf_[len]) << 1;
        index = static_cast<uint16_t>(index + countOf_[len]);
    }
    std::array<uint16_t, kMaxLength + 1> next = firstIndex_;
    for (int s = 0; s < count; ++s)
        if (lengths[s] != 0)
            sorted_[next[lengths[s]]++] = static_cast<uint16_t>(s);

    // Canonical codes up to kFastBits long fill the start of the table in order; the rest
    // belongs to longer codes or to none.
    uint32_t covered = 0;
    for (int len = 1; len <= kFastBits; ++len) {
        const uint32_t span = 1u << (kFastBits - len);
        for (int i = 0; i < countOf_[len]; ++i) {
            // The entry packs the symbol above five bits of length; a code of length len is the
            // prefix of 2^(10-len) consecutive table slots, so all of them get its entry.
            const auto entry = static_cast<uint16_t>((sorted_[firstIndex_[len] + i] << 5) | len);
            std::fill_n(fast_.begin() + covered, span, entry);
            covered += span;
        }
    }
    std::fill(fast_.begin() + covered, fast_.end(), kSlow);
    return true;
}

void HuffmanDecoder::BuildSingle(int symbol)
{
    single_ = symbol;
}

int HuffmanDecoder::LookupLong(uint32_t next, int& length) const
{
    for (int len = kFastBits + 1; len <= kMaxLength; ++len) {
        // The unsigned subtraction wraps for bits below this length's first code, so only a
        // pattern inside the length's range passes the count test.
        const uint32_t offset = (next >> (kMaxLength - len)) - firstCode_[len];
        if (offset < countOf_[len]) {
            length = len;
            return sorted_[firstIndex_[len] + offset];
        }
    }
    // Only the unused bit patterns of an incomplete code reach this point.
    return -1;
}

} // namespace unlha
