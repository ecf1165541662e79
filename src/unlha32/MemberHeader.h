// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a member's header says, whatever its level.

#include <cstdint>
#include <string>

namespace unlha {

struct MemberHeader {
    std::string method;        // five bytes, "-lh5-"
    uint64_t packedSize = 0;   // bytes of data after the header (level-1 extensions excluded)
    uint64_t originalSize = 0;
    int64_t modified = 0;      // seconds since 1970-01-01 UTC
    uint8_t attributes = 0x20; // MS-DOS attribute byte (level 0 and 1; 0x20 otherwise)
    int level = 0;
    uint16_t crc = 0;          // CRC-16 of the original data
    char osId = 0;             // the writing system's letter, 0 when the header has none
    std::string path;          // the stored name with its folders, separated by "\"; bytes as stored
    uint64_t headerOffset = 0; // where the header starts in the archive
    uint64_t headerSize = 0;   // header bytes, level-1 extensions included
    uint64_t dataOffset = 0;   // where the data starts
};

} // namespace unlha
