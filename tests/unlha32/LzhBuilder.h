// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Hand-made archive members of header levels 0 to 3, byte by byte, for the cases no
// tool on this system writes: hostile names, damaged fields, odd extensions, and the
// headers of other systems' LHA tools (layouts in tests/data/unlha32/foreign/README).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace unlha_test {

struct RawMember {
    int level = 2;
    std::string method = "-lh0-";
    std::string name;   // level 0 and 1: in the base header; level 2 and 3: extension 0x01
    bool nameExtension = true; // level 2 and 3: without it, a member of folders only
    std::string folder; // level 1 to 3: extension 0x02, components separated by 0xFF
    std::string data;   // packed bytes
    uint32_t originalSize = 0;
    uint16_t crc = 0;
    char osId = 0;      // level 1 to 3; 0: 'M' at level 1, 'W' at 2, '2' (OS/2) at 3
    // Level 2: the length field counts the header without itself, as OS-9/68k LHA writes it.
    bool lengthWithoutItself = false;
    std::vector<std::pair<uint8_t, std::string>> extensions; // level 1 to 3: more, after those
};

uint16_t Crc(std::string_view bytes);

// A stored (-lh0-) member holding `content`.
RawMember Stored(int level, std::string name, std::string_view content);

// Header and data of one member.
std::string Member(const RawMember& m);

// The data Mac LHA stores for a file: a MacBinary header (II with its CRC, or I with a
// zero tail), the data fork and the resource fork, each padded to 128 bytes.
std::string MacBinary(const std::string& name, const std::string& dataFork, const std::string& resourceFork,
                      bool version2);

} // namespace unlha_test
