// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/BitWriter.h"

namespace unlha {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

BitWriter::BitWriter(ByteSink& sink) : sink_(sink)
{
    buffer_.reserve(kBufferSize);
}

void BitWriter::Drain()
{
    while (count_ >= 8) {
        buffer_.push_back(static_cast<uint8_t>(bits_ >> 56));
        bits_ <<= 8;
        count_ -= 8;
    }
    // Flushing once fewer than 8 bytes of room are left means the up to 7 bytes of the next Drain
    // stay within the reserved capacity.
    if (buffer_.size() >= kBufferSize - 8)
        FlushBuffer();
}

void BitWriter::FlushBuffer()
{
    sink_.Write(buffer_.data(), buffer_.size());
    written_ += buffer_.size();
    buffer_.clear();
}

void BitWriter::Finish()
{
    // This rounds up to a whole byte: 13 pending bits become 16, and the 3 added bits are zero
    // because Put only fills bits below those it has written.
    count_ = (count_ + 7) / 8 * 8;
    Drain();
    FlushBuffer();
}

} // namespace unlha
