// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/LhDecoder.h"

#include "unlha32/BitReader.h"
#include "unlha32/HuffmanDecoder.h"
#include "unlha32/LhFormat.h"
#include "unlha32/UnlhaError.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace unlha {

namespace {

[[noreturn]] void Corrupt(const char* what)
{
    throw UnlhaError(UnlhaCorruptData, what);
}

// The history and the output waiting to be written, in one buffer: the history is the
// `window` bytes before `pos`. When the buffer is full its tail moves to the front.
// The first history is spaces, as the original coders start with, so a distance that
// reaches before the start of the data gives spaces rather than undefined bytes.
class OutputWindow {
public:
    OutputWindow(std::size_t window, ByteSink& sink)
        : window_(window), size_(window + kFlushSize + lh::kMaxMatch + kWord), data_(new uint8_t[size_]), sink_(sink)
    {
        std::memset(data_.get(), ' ', window_);
        pos_ = window_;
    }

    void Put(uint8_t byte)
    {
        data_[pos_++] = byte;
        if (pos_ >= window_ + kFlushSize)
            Flush();
    }

    // Copies `length` bytes from `distance` + 1 bytes back; distance < window.
    void Copy(std::size_t distance, std::size_t length)
    {
        uint8_t* to = data_.get() + pos_;
        const uint8_t* from = to - distance - 1;
        if (distance + 1 >= kWord) {
            // Word by word, a few bytes past the end into the slack: most matches are
            // short, where a call to memcpy would cost more than the copy.
            for (std::size_t i = 0; i < length; i += kWord) {
                uint64_t word;
                std::memcpy(&word, from + i, kWord);
                std::memcpy(to + i, &word, kWord);
            }
        } else {
            for (std::size_t i = 0; i < length; ++i)
                to[i] = from[i];
        }
        pos_ += length;
        if (pos_ >= window_ + kFlushSize)
            Flush();
    }

    void Flush()
    {
        sink_.Write(data_.get() + window_, pos_ - window_);
        std::memmove(data_.get(), data_.get() + pos_ - window_, window_);
        pos_ = window_;
    }

private:
    static constexpr std::size_t kFlushSize = 128 * 1024;
    static constexpr std::size_t kWord = sizeof(uint64_t);

    std::size_t window_;
    std::size_t size_;
    std::unique_ptr<uint8_t[]> data_;
    std::size_t pos_;
    ByteSink& sink_;
};

template <int DictBits>
class BlockReader {
public:
    static constexpr int kNp = lh::PositionCodes(DictBits);
    static constexpr int kPBits = lh::PositionCountBits(DictBits);

    explicit BlockReader(BitReader& bits) : bits_(bits) {}

    // Reads block headers until one with symbols; returns its symbol count.
    uint32_t NextBlock()
    {
        for (;;) {
            const uint32_t count = bits_.Get(16);
            ReadLengthCode(lh::kNt, lh::kTBits, 3, tempCode_);
            ReadLiteralCode();
            ReadLengthCode(kNp, kPBits, -1, positionCode_);
            // An empty block is read past, as lhasa does; each costs header bits, so
            // a run of them ends at the end of the data.
            if (count != 0)
                return count;
        }
    }

    const HuffmanDecoder& LiteralCode() const { return literalCode_; }
    const HuffmanDecoder& PositionCode() const { return positionCode_; }

private:
    // The code of the temporary table and of the distances: 3-bit lengths, 7 and up
    // extended by a run of 1 bits; in the temporary table a 2-bit count of zero lengths
    // follows the third length.
    void ReadLengthCode(int symbols, int countBits, int special, HuffmanDecoder& code)
    {
        const int n = static_cast<int>(bits_.Get(countBits));
        if (n == 0) {
            const int symbol = static_cast<int>(bits_.Get(countBits));
            if (symbol >= symbols)
                Corrupt("a single-symbol table names a symbol out of range");
            code.BuildSingle(symbol);
            return;
        }
        if (n > symbols)
            Corrupt("a code length table is too long");
        std::array<uint8_t, 32> lengths{};
        int i = 0;
        while (i < n) {
            int len = static_cast<int>(bits_.Get(3));
            if (len == 7) {
                while (bits_.Get(1) == 1) {
                    if (++len > HuffmanDecoder::kMaxLength)
                        Corrupt("a code length is too long");
                }
            }
            lengths[i++] = static_cast<uint8_t>(len);
            if (i == special) {
                int zeros = static_cast<int>(bits_.Get(2));
                while (zeros-- > 0 && i < symbols)
                    lengths[i++] = 0;
            }
        }
        if (!code.Build(lengths.data(), symbols))
            Corrupt("a code length table is no prefix code");
    }

    void ReadLiteralCode()
    {
        const int n = static_cast<int>(bits_.Get(lh::kCBits));
        if (n == 0) {
            const int symbol = static_cast<int>(bits_.Get(lh::kCBits));
            if (symbol >= lh::kNc)
                Corrupt("a single-symbol table names a symbol out of range");
            literalCode_.BuildSingle(symbol);
            return;
        }
        if (n > lh::kNc)
            Corrupt("the literal code table is too long");
        std::array<uint8_t, lh::kNc> lengths{};
        int i = 0;
        while (i < n) {
            const int c = tempCode_.Decode(bits_);
            if (c < 0)
                Corrupt("a code length is not in its table");
            if (c > 2) {
                lengths[i++] = static_cast<uint8_t>(c - 2);
                continue;
            }
            int zeros = c == 0 ? 1 : c == 1 ? static_cast<int>(bits_.Get(4)) + 3 : static_cast<int>(bits_.Get(lh::kCBits)) + 20;
            if (zeros > n - i)
                Corrupt("a run of unused symbols passes the end of the table");
            while (zeros-- > 0)
                lengths[i++] = 0;
        }
        if (!literalCode_.Build(lengths.data(), lh::kNc))
            Corrupt("the literal code table is no prefix code");
    }

    BitReader& bits_;
    HuffmanDecoder tempCode_;
    HuffmanDecoder literalCode_;
    HuffmanDecoder positionCode_;
};

} // namespace

template <int DictBits>
void LhDecoder<DictBits>::Decode(ByteSource& packed, uint64_t originalSize, ByteSink& out)
{
    if (originalSize == 0)
        return;
    BitReader bits(packed);
    // The tables are a few KiB each: keep them off the stack.
    auto blocks = std::make_unique<BlockReader<DictBits>>(bits);
    OutputWindow window(std::size_t{1} << DictBits, out);
    uint64_t left = originalSize;
    uint32_t blockLeft = 0;
    // The bit buffer lives in locals here: the bytes stored into the window could alias
    // anything in memory, so a buffer there would be reloaded after every byte.
    BitReader::State s = bits.Take();
    auto skip = [&s](int n) { // 0..16
        s.bits <<= n;
        s.count -= n;
    };
    auto take = [&s, &skip](int n) { // 1..16
        const auto value = static_cast<uint32_t>(s.bits >> (64 - n));
        skip(n);
        return value;
    };
    auto next = [&s] { return static_cast<uint32_t>(s.bits >> (64 - HuffmanDecoder::kMaxLength)); };
    auto ensure = [&](int n) {
        bits.Put(s);
        bits.Ensure(n);
        s = bits.Take();
    };
    constexpr int kLongestCode = HuffmanDecoder::kMaxLength;
    constexpr int kLongestDistance = HuffmanDecoder::kMaxLength + DictBits - 1; // code and extra bits
    while (left > 0) {
        if (blockLeft == 0) {
            bits.Put(s);
            blockLeft = blocks->NextBlock();
            s = bits.Take();
        }
        if (s.count < kLongestCode)
            ensure(kLongestCode);
        --blockLeft;
        int length = 0;
        const int c = blocks->LiteralCode().Lookup(next(), length);
        if (c < 0)
            Corrupt("a literal or length code is not in its table");
        skip(length);
        if (c < 256) {
            window.Put(static_cast<uint8_t>(c));
            --left;
            continue;
        }
        if (s.count < kLongestDistance)
            ensure(kLongestDistance);
        const int p = blocks->PositionCode().Lookup(next(), length);
        if (p < 0)
            Corrupt("a distance code is not in its table");
        skip(length);
        const uint32_t distance = p <= 1 ? static_cast<uint32_t>(p) : (1u << (p - 1)) + take(p - 1);
        // A match that runs past the end is cut, as the classic decoders do; the CRC
        // decides whether the member is sound.
        const auto count = static_cast<std::size_t>(std::min<uint64_t>(static_cast<uint64_t>(c) - 256 + lh::kMinMatch, left));
        window.Copy(distance, count);
        left -= count;
    }
    window.Flush();
}

template class LhDecoder<13>;
template class LhDecoder<15>;
template class LhDecoder<16>;

} // namespace unlha
