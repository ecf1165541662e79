// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The CRC-16 of LZH members and level-2 headers (polynomial 0x8005, bit-reversed, start 0):
// the archiver computes it over what it packs and unpacks, and the aircraft model over a
// file it compares with an archive's member.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class Crc16 {
public:
    void Update(const uint8_t* data, std::size_t size);
    uint16_t Value() const { return value_; }

    static uint16_t Of(const uint8_t* data, std::size_t size);
    static uint16_t Of(std::string_view bytes);

private:
    uint16_t value_ = 0;
};

} // namespace platform
