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
        ++chunk_.literal[byte];
        if (symbols_.size() - chunkStart_ >= kChunkSymbols)
            EndChunk();
    }

    // A match of `length` bytes `distance` + 1 bytes back.
    void Match(int length, uint32_t distance)
    {
        const auto code = static_cast<uint16_t>(length - lh::kMinMatch + 256);
        symbols_.push_back(code);
        distances_.push_back(static_cast<uint16_t>(distance));
        ++chunk_.literal[code];
        ++chunk_.position[PositionCode(distance)];
        if (symbols_.size() - chunkStart_ >= kChunkSymbols)
            EndChunk();
    }

    // Writes everything collected (nothing when there is nothing).
    void Finish();

private:
    struct Counts {
        std::array<uint32_t, lh::kNc> literal{};
        std::array<uint32_t, 32> position{};
        void Add(const Counts& other);
    };

    // Blocks are built from chunks of this many symbols: a chunk joins the block when
    // one set of codes for both costs less than two, so blocks follow the data's changes
    // and carry their code tables only where that pays.
    static constexpr std::size_t kChunkSymbols = 2048;
    static constexpr std::size_t kMaxBlockSymbols = 65535; // the count field's limit

    static int PositionCode(uint32_t distance)
    {
        int bits = 0;
        while (distance >> bits)
            ++bits;
        return bits;
    }

    void EndChunk();
    double Cost(const Counts& counts) const;
    // Writes the first `count` symbols as one block with the given counts.
    void WriteBlock(std::size_t count, const Counts& counts);
    void WriteLengthCode(const uint8_t* lengths, int symbols, int countBits, int special);
    void WriteLiteralLengths(const uint8_t* tempLengths, const uint16_t* tempCodes);

    BitWriter& out_;
    int positionCodes_;
    int positionCountBits_;
    std::vector<uint16_t> symbols_;   // the block, then the chunk
    std::vector<uint16_t> distances_; // one per match in symbols_
    std::size_t chunkStart_ = 0;
    Counts block_;
    Counts chunk_;
    std::array<uint8_t, lh::kNc> literalLengths_{};
};

} // namespace unlha
