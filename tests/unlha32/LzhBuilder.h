// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Hand-made archive members of header levels 0, 1 and 2, byte by byte, for the cases no
// tool writes on purpose: hostile names, damaged fields, odd extensions.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace unlha_test {

struct RawMember {
    int level = 2;
    std::string method = "-lh0-";
    std::string name;   // level 0 and 1: in the base header; level 2: extension 0x01
    std::string folder; // level 1 and 2: extension 0x02, components separated by 0xFF
    std::string data;   // packed bytes
    uint32_t originalSize = 0;
    uint16_t crc = 0;
    std::vector<std::pair<uint8_t, std::string>> extensions; // level 1 and 2: more, after those
};

uint16_t Crc(std::string_view bytes);

// A stored (-lh0-) member holding `content`.
RawMember Stored(int level, std::string name, std::string_view content);

// Header and data of one member.
std::string Member(const RawMember& m);

} // namespace unlha_test
