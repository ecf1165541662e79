// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Crc16.h"

#include <array>

namespace platform {

namespace {

// Eight tables, so the loop consumes eight bytes per step ("slicing by 8"): the CRC is
// computed over every byte packed and unpacked, and a byte-wise loop would cost as
// much as the decoder itself.
using Tables = std::array<std::array<uint16_t, 256>, 8>;

constexpr Tables MakeTables()
{
    Tables t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xA001u : c >> 1;
        t[0][i] = static_cast<uint16_t>(c);
    }
    for (unsigned i = 0; i < 256; ++i)
        for (int s = 1; s < 8; ++s)
            t[s][i] = static_cast<uint16_t>((t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF]);
    return t;
}

constexpr Tables kTables = MakeTables();

} // namespace

void Crc16::Update(const uint8_t* data, std::size_t size)
{
    unsigned c = value_;
    while (size >= 8) {
        c ^= data[0] | (data[1] << 8);
        c = kTables[7][c & 0xFF] ^ kTables[6][c >> 8] ^ kTables[5][data[2]] ^ kTables[4][data[3]]
            ^ kTables[3][data[4]] ^ kTables[2][data[5]] ^ kTables[1][data[6]] ^ kTables[0][data[7]];
        data += 8;
        size -= 8;
    }
    while (size-- > 0)
        c = (c >> 8) ^ kTables[0][(c ^ *data++) & 0xFF];
    value_ = static_cast<uint16_t>(c);
}

uint16_t Crc16::Of(const uint8_t* data, std::size_t size)
{
    Crc16 crc;
    crc.Update(data, size);
    return crc.Value();
}

uint16_t Crc16::Of(std::string_view bytes)
{
    return Of(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace platform
