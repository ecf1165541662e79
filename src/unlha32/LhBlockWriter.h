// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Collects the literals and matches of the -lh5- family and writes them in blocks,
// each with Huffman codes built from its own symbol counts.

#include "unlha32/BitWriter.h"
#include "unlha32/LhFormat.h"

#include <array>
#include <cstdint>
#include <vector>

namespace unlha {

class LhBlockWriter {
public:
    LhBlockWriter(BitWriter& out, int dictBits);

    void Literal(uint8_t byte)
    {
        symbols_.push_back(byte);
        ++literalFreq_[byte];
        if (symbols_.size() >= kBlockSymbols)
            FlushBlock();
    }

    // A match of `length` bytes `distance` + 1 bytes back.
    void Match(int length, uint32_t distance)
    {
        const auto code = static_cast<uint16_t>(length - lh::kMinMatch + 256);
        symbols_.push_back(code);
        distances_.push_back(static_cast<uint16_t>(distance));
        ++literalFreq_[code];
        ++positionFreq_[PositionCode(distance)];
        if (symbols_.size() >= kBlockSymbols)
            FlushBlock();
    }

    // Writes the symbols collected so far as one block (nothing when there are none).
    void FlushBlock();

private:
    // Symbols per block: large enough to carry the code tables, small enough to follow
    // the data's changes; the count field allows at most 65535.
    static constexpr std::size_t kBlockSymbols = 16 * 1024;

    static int PositionCode(uint32_t distance)
    {
        int bits = 0;
        while (distance >> bits)
            ++bits;
        return bits;
    }

    void WriteLengthCode(const uint8_t* lengths, int symbols, int countBits, int special);
    void WriteLiteralLengths(const uint8_t* tempLengths, const uint16_t* tempCodes);

    BitWriter& out_;
    int positionCodes_;
    int positionCountBits_;
    std::vector<uint16_t> symbols_;
    std::vector<uint16_t> distances_;
    std::array<uint32_t, lh::kNc> literalFreq_{};
    std::array<uint32_t, 32> positionFreq_{};
    std::array<uint8_t, lh::kNc> literalLengths_{};
};

} // namespace unlha
