// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/LhBlockWriter.h"

#include "unlha32/HuffmanCode.h"

#include <algorithm>
#include <cmath>

namespace unlha {

namespace {

constexpr int kMaxCodeLength = 16;

// How many symbols are in use, and one of them (the last), for the single-symbol form.
int CountUsed(const uint32_t* freq, int count, int& some)
{
    int used = 0;
    some = 0;
    for (int s = 0; s < count; ++s)
        if (freq[s] != 0) {
            ++used;
            some = s;
        }
    return used;
}

int TrimmedLength(const uint8_t* lengths, int count)
{
    // Trailing zero lengths are not written: the count field tells how many lengths follow, and
    // the reader leaves the rest at zero.
    while (count > 0 && lengths[count - 1] == 0)
        --count;
    return count;
}

} // namespace

LhBlockWriter::LhBlockWriter(BitWriter& out, int dictBits)
    : out_(out), positionCodes_(lh::PositionCodes(dictBits)), positionCountBits_(lh::PositionCountBits(dictBits))
{
    // symbols_ holds the pending block plus at most one chunk, so this reservation keeps the
    // pushes in Literal and Match from reallocating.
    symbols_.reserve(kMaxBlockSymbols + kChunkSymbols);
    distances_.reserve(kMaxBlockSymbols + kChunkSymbols);
}

void LhBlockWriter::Counts::Add(const Counts& other)
{
    for (std::size_t i = 0; i < literal.size(); ++i)
        literal[i] += other.literal[i];
    for (std::size_t i = 0; i < position.size(); ++i)
        position[i] += other.position[i];
}

// The bits a block of these counts takes, near enough to compare: the entropy of both
// codes, the extra bits of the distances, and a few bits of table per symbol in use
// (the weights were tuned on the benchmark's corpora).
double LhBlockWriter::Cost(const Counts& counts) const
{
    // Each symbol costs log2(total / freq) bits, e.g. a symbol seen once in eight costs 3 bits,
    // plus the given table cost per symbol in use.
    auto entropy = [](const uint32_t* freq, int n, double tablePerSymbol) {
        double total = 0;
        for (int i = 0; i < n; ++i)
            total += freq[i];
        double bits = 0;
        for (int i = 0; i < n; ++i)
            if (freq[i] != 0)
                bits += freq[i] * std::log2(total / freq[i]) + tablePerSymbol;
        return bits;
    };
    double extra = 0;
    // Position code p ≥ 2 is followed by p - 1 extra bits; codes 0 and 1 have none.
    for (int p = 2; p < positionCodes_; ++p)
        extra += static_cast<double>(counts.position[p]) * (p - 1);
    return 40 + entropy(counts.literal.data(), lh::kNc, 2) + entropy(counts.position.data(), positionCodes_, 4) + extra;
}

void LhBlockWriter::EndChunk()
{
    // Everything before chunkStart_ is the block being gathered; the rest is the chunk just ended.
    const std::size_t blockSymbols = chunkStart_;
    const std::size_t chunkSymbols = symbols_.size() - chunkStart_;
    if (chunkSymbols == 0)
        return;
    if (blockSymbols != 0) {
        Counts merged = block_;
        merged.Add(chunk_);
        // The block is written on its own when adding the chunk would overflow the 16-bit count or
        // costs more than two blocks; the chunk then starts a new block.
        if (blockSymbols + chunkSymbols > kMaxBlockSymbols || Cost(merged) > Cost(block_) + Cost(chunk_)) {
            WriteBlock(blockSymbols, block_);
            block_ = Counts{};
        }
    }
    block_.Add(chunk_);
    chunk_ = Counts{};
    chunkStart_ = symbols_.size();
}

void LhBlockWriter::Finish()
{
    // The last partial chunk still gets its chance to become its own block before the remainder is
    // written as one.
    EndChunk();
    if (!symbols_.empty())
        WriteBlock(symbols_.size(), block_);
    block_ = Counts{};
    chunkStart_ = 0;
}

void LhBlockWriter::WriteLengthCode(const uint8_t* lengths, int symbols, int countBits, int special)
{
    const int n = TrimmedLength(lengths, symbols);
    out_.Put(countBits, static_cast<uint32_t>(n));
    int i = 0;
    while (i < n) {
        const int len = lengths[i++];
        // Example: length 9 gives Put(6, 62), the bits 111110: 111, two ones, then the closing
        // zero.
        if (len <= 6)
            out_.Put(3, static_cast<uint32_t>(len));
        else
            out_.Put(len - 3, (1u << (len - 3)) - 2); // 7 and up: 111, then len-7 ones, then a zero
        // After the special-th length a 2-bit count of the zero lengths that follow is always
        // written, possibly 0; stopping at index 6 keeps it at most 3.
        if (i == special) {
            int zeros = 0;
            while (i < 6 && i < n && lengths[i] == 0) {
                ++i;
                ++zeros;
            }
            out_.Put(2, static_cast<uint32_t>(zeros));
        }
    }
}

void LhBlockWriter::WriteLiteralLengths(const uint8_t* tempLengths, const uint16_t* tempCodes)
{
    // In the temporary table, symbol L + 2 stands for length L; symbol 0 for one zero length, 1
    // for 3 to 18 zeros with a 4-bit count, and 2 for 20 or more zeros with a kCBits count.
    const int n = TrimmedLength(literalLengths_.data(), lh::kNc);
    out_.Put(lh::kCBits, static_cast<uint32_t>(n));
    auto put = [&](int symbol) { out_.Put(tempLengths[symbol], tempCodes[symbol]); };
    int i = 0;
    while (i < n) {
        const int len = literalLengths_[i++];
        if (len != 0) {
            put(len + 2);
            continue;
        }
        int run = 1;
        while (i < n && literalLengths_[i] == 0) {
            ++i;
            ++run;
        }
        // A run of 19 fits neither symbol 1 (up to 18) nor symbol 2 (from 20), so it is sent as
        // one single zero and a run of 18.
        if (run <= 2) {
            for (int k = 0; k < run; ++k)
                put(0);
        } else if (run <= 18) {
            put(1);
            out_.Put(4, static_cast<uint32_t>(run - 3));
        } else if (run == 19) {
            put(0);
            put(1);
            out_.Put(4, 15);
        } else {
            put(2);
            out_.Put(lh::kCBits, static_cast<uint32_t>(run - 20));
        }
    }
}

void LhBlockWriter::WriteBlock(std::size_t count, const Counts& counts)
{
    // The 16-bit count field is why kMaxBlockSymbols is 65535.
    out_.Put(16, static_cast<uint32_t>(count));
    std::array<uint32_t, lh::kNc> literalFreq = counts.literal;
    std::array<uint32_t, 32> positionFreq = counts.position;

    std::array<uint16_t, lh::kNc> literalCodes{};
    int someLiteral = 0;
    // BuildLengths needs at least two used symbols, so a block with one literal or length symbol
    // takes the single-symbol form below.
    if (CountUsed(literalFreq.data(), lh::kNc, someLiteral) >= 2) {
        huffman::BuildLengths(literalFreq.data(), lh::kNc, kMaxCodeLength, literalLengths_.data());
        huffman::BuildCodes(literalLengths_.data(), lh::kNc, literalCodes.data());

        // The literal lengths are themselves coded, with the temporary table.
        std::array<uint32_t, lh::kNt> tempFreq{};
        // This count must follow WriteLiteralLengths step for step, or a symbol it writes would
        // have no code.
        const int n = TrimmedLength(literalLengths_.data(), lh::kNc);
        for (int i = 0; i < n;) {
            const int len = literalLengths_[i++];
            if (len != 0) {
                ++tempFreq[len + 2];
                continue;
            }
            int run = 1;
            while (i < n && literalLengths_[i] == 0) {
                ++i;
                ++run;
            }
            if (run <= 2) {
                tempFreq[0] += static_cast<uint32_t>(run);
            } else if (run <= 18) {
                ++tempFreq[1];
            } else if (run == 19) {
                ++tempFreq[0];
                ++tempFreq[1];
            } else {
                ++tempFreq[2];
            }
        }
        std::array<uint8_t, lh::kNt> tempLengths{};
        std::array<uint16_t, lh::kNt> tempCodes{};
        int someTemp = 0;
        if (CountUsed(tempFreq.data(), lh::kNt, someTemp) >= 2) {
            huffman::BuildLengths(tempFreq.data(), lh::kNt, kMaxCodeLength, tempLengths.data());
            huffman::BuildCodes(tempLengths.data(), lh::kNt, tempCodes.data());
            WriteLengthCode(tempLengths.data(), lh::kNt, lh::kTBits, 3);
        } else {
            // A single-symbol temporary table leaves tempLengths at zero, matching a decoder that
            // reads no bits for it.
            out_.Put(lh::kTBits, 0);
            out_.Put(lh::kTBits, static_cast<uint32_t>(someTemp));
        }
        WriteLiteralLengths(tempLengths.data(), tempCodes.data());
    } else {
        // One symbol only: it is coded with no bits at all.
        literalLengths_.fill(0);
        out_.Put(lh::kTBits, 0);
        out_.Put(lh::kTBits, 0);
        out_.Put(lh::kCBits, 0);
        out_.Put(lh::kCBits, static_cast<uint32_t>(someLiteral));
    }

    std::array<uint8_t, 32> positionLengths{};
    std::array<uint16_t, 32> positionCodes{};
    int somePosition = 0;
    // A block without matches has all position counts at zero and takes the single-symbol form
    // with symbol 0.
    if (CountUsed(positionFreq.data(), positionCodes_, somePosition) >= 2) {
        huffman::BuildLengths(positionFreq.data(), positionCodes_, kMaxCodeLength, positionLengths.data());
        huffman::BuildCodes(positionLengths.data(), positionCodes_, positionCodes.data());
        WriteLengthCode(positionLengths.data(), positionCodes_, positionCountBits_, -1);
    } else {
        out_.Put(positionCountBits_, 0);
        out_.Put(positionCountBits_, static_cast<uint32_t>(somePosition));
    }

    // d walks distances_ in step with the match symbols, which are those of 256 and above.
    std::size_t d = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const uint16_t symbol = symbols_[i];
        out_.Put(literalLengths_[symbol], literalCodes[symbol]);
        if (symbol < 256)
            continue;
        const uint32_t distance = distances_[d++];
        // The position code is the bit length of the distance: for 100 it is 7, followed by the
        // low 6 bits, 36, which the decoder rebuilds as 64 + 36.
        const int p = PositionCode(distance);
        out_.Put(positionLengths[p], positionCodes[p]);
        if (p > 1)
            out_.Put(p - 1, distance & ((1u << (p - 1)) - 1));
    }
    // The written symbols leave the front, and chunkStart_ moves down by the same count so that it
    // still marks the pending chunk.
    symbols_.erase(symbols_.begin(), symbols_.begin() + static_cast<std::ptrdiff_t>(count));
    distances_.erase(distances_.begin(), distances_.begin() + static_cast<std::ptrdiff_t>(d));
    chunkStart_ -= count;
}

} // namespace unlha
