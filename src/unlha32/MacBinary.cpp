// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/MacBinary.h"

#include <algorithm>

namespace unlha {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kMaxName = 63;

uint32_t BigEndian32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

bool AllZero(const uint8_t* p, std::size_t n)
{
    return std::all_of(p, p + n, [](uint8_t b) { return b == 0; });
}

// The CRC of MacBinary II headers: CCITT polynomial 0x1021, most significant bit first,
// starting at 0 (the XMODEM CRC).
uint16_t CrcCcitt(const uint8_t* data, std::size_t size)
{
    unsigned crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned>(data[i]) << 8;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1;
    }
    return static_cast<uint16_t>(crc);
}

} // namespace

bool IsMacBinaryHeader(const uint8_t* h, std::string_view name, uint64_t memberSize, uint64_t& dataFork)
{
    // Offsets: 0 old version (0), 1 name length, 2..64 name, 74 and 82 zero, 83 data
    // fork length, 87 resource fork length (both big-endian), 99..127 the MacBinary II
    // part: comment length, flags, total and secondary header lengths, versions at 122
    // and 123, CRC of bytes 0..123 at 124.
    if (h[0] != 0 || h[74] != 0 || h[82] != 0)
        return false;
    const std::size_t nameLength = h[1];
    if (nameLength == 0 || nameLength > kMaxName || nameLength != name.size() ||
        !std::equal(name.begin(), name.end(), h + 2) || !AllZero(h + 2 + nameLength, kMaxName - nameLength))
        return false;
    const uint64_t data = BigEndian32(h + 83);
    const uint64_t resource = BigEndian32(h + 87);
    // MacBinary pads each fork to 128 bytes; Mac LHA has been seen to pad only the whole.
    auto pad = [](uint64_t n) { return (n + 127) / 128 * 128; };
    if (kHeaderSize + pad(data) + pad(resource) != memberSize && pad(kHeaderSize + data + resource) != memberSize)
        return false;
    const bool version2 = h[123] == 129 && (h[122] == 129 || h[122] == 130);
    if (version2) {
        const uint16_t stored = static_cast<uint16_t>((h[124] << 8) | h[125]);
        if (CrcCcitt(h, 124) != stored || h[120] != 0 || h[121] != 0) // no secondary header
            return false;
    } else if (!AllZero(h + 99, kHeaderSize - 99)) {
        return false;
    }
    dataFork = data;
    return true;
}

MacBinarySink::MacBinarySink(ByteSink& inner, std::string name, uint64_t memberSize)
    : inner_(inner), name_(std::move(name)), memberSize_(memberSize)
{
}

void MacBinarySink::Write(const uint8_t* data, std::size_t size)
{
    if (!decided_) {
        const std::size_t take = std::min(size, kHeaderSize - held_);
        std::copy(data, data + take, header_.begin() + static_cast<std::ptrdiff_t>(held_));
        held_ += take;
        data += take;
        size -= take;
        if (held_ < kHeaderSize)
            return;
        decided_ = true;
        uint64_t dataFork = 0;
        if (IsMacBinaryHeader(header_.data(), name_, memberSize_, dataFork)) {
            pass_ = dataFork;
        } else {
            inner_.Write(header_.data(), held_);
        }
        held_ = 0;
    }
    const auto n = static_cast<std::size_t>(std::min<uint64_t>(size, pass_));
    if (n > 0)
        inner_.Write(data, n);
    pass_ -= n;
}

void MacBinarySink::Finish()
{
    if (!decided_ && held_ > 0)
        inner_.Write(header_.data(), held_);
    decided_ = true;
    held_ = 0;
}

} // namespace unlha
