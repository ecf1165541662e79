// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Decodes one canonical Huffman code of the -lh5- family: codes are handed out by
// length, then by symbol, shortest first, at most 16 bits long. A table of the first
// bits resolves short codes in one step; longer ones are found by length.

#include "unlha32/BitReader.h"

#include <array>
#include <cstdint>

namespace unlha {

class HuffmanDecoder {
public:
    static constexpr int kMaxSymbols = 510;
    static constexpr int kMaxLength = 16;

    // Builds the code from one length per symbol (0: symbol unused). Returns false when
    // the lengths claim more codes than fit (no prefix code has them). A code that
    // leaves some bit patterns unused is accepted; reading such a pattern is an error.
    bool Build(const uint8_t* lengths, int count);

    // Every read gives `symbol` and uses no bits (a block with one symbol only).
    void BuildSingle(int symbol);

    // The symbol whose code starts `next`, the next kMaxLength bits of the stream, or -1
    // when they start no code; `length` receives the code's length.
    int Lookup(uint32_t next, int& length) const
    {
        if (single_ >= 0) {
            length = 0;
            return single_;
        }
        const uint32_t entry = fast_[next >> (kMaxLength - kFastBits)];
        if (entry != kSlow) {
            length = static_cast<int>(entry & 0x1F);
            return static_cast<int>(entry >> 5);
        }
        return LookupLong(next, length);
    }

    // The next symbol, or -1 when the bits are no code.
    int Decode(BitReader& bits) const
    {
        int length = 0;
        const int symbol = Lookup(bits.Peek(kMaxLength), length);
        if (symbol >= 0)
            bits.Skip(length);
        return symbol;
    }

private:
    static constexpr int kFastBits = 10;
    static constexpr uint16_t kSlow = 0xFFFF;

    int LookupLong(uint32_t next, int& length) const;

    int single_ = -1;
    std::array<uint16_t, 1 << kFastBits> fast_{};
    std::array<uint32_t, kMaxLength + 1> firstCode_{};  // canonical code of the first symbol of each length
    std::array<uint16_t, kMaxLength + 1> countOf_{};    // symbols per length
    std::array<uint16_t, kMaxLength + 1> firstIndex_{}; // where each length starts in sorted_
    std::array<uint16_t, kMaxSymbols> sorted_{};        // symbols by length, then value
};

} // namespace unlha
