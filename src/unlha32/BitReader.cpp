// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/BitReader.h"

#include "unlha32/UnlhaError.h"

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
        }
        bits_ |= static_cast<uint64_t>(buffer_[pos_++]) << (56 - count_);
        count_ += 8;
    }
}

} // namespace unlha
