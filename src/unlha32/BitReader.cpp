// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/BitReader.h"

#include "unlha32/UnlhaError.h"

#include <bit>
#include <cstring>

namespace unlha {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// More than the look-ahead of any decoder (the block header peeks 16 bits, the
// bit buffer holds up to 8 bytes more).
constexpr int kMaxPadding = 16;

} // namespace

BitReader::BitReader(ByteSource& source) : source_(source), buffer_(kBufferSize) {}

void BitReader::Refill()
{
    // Eight bytes at once while the buffer has them: the bits past count_ are the
    // stream's next bits, which a later load puts in the same places.
    if (end_ - pos_ >= 8) {
        uint64_t v;
        std::memcpy(&v, buffer_.data() + pos_, sizeof v);
        if constexpr (std::endian::native == std::endian::little)
            v = __builtin_bswap64(v);
        bits_ |= v >> count_;
        const int bytes = (63 - count_) >> 3;
        pos_ += static_cast<std::size_t>(bytes);
        count_ += bytes * 8;
        return;
    }
    while (count_ <= 56) {
        if (pos_ == end_) {
            end_ = source_.Read(buffer_.data(), buffer_.size());
            pos_ = 0;
            if (end_ == 0) {
                if (++padding_ > kMaxPadding)
                    throw UnlhaError(UnlhaCorruptData, "the packed data ends too early");
                count_ += 8;
                continue;
            }
            if (end_ - pos_ >= 8) {
                Refill();
                return;
            }
        }
        bits_ |= static_cast<uint64_t>(buffer_[pos_++]) << (56 - count_);
        count_ += 8;
    }
}

} // namespace unlha
