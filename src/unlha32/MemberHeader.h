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
    int level = 0;
    char osId = 0;             // the writer's system ('M' MS-DOS, 'm' Mac, 'A' Amiga...); 0 at level 0
    uint16_t crc = 0;          // CRC-16 of the original data
    std::string path;          // the stored name with its folders, separated by "\"; bytes as stored
    std::string comment;       // Amiga and MorphOS tools store a comment after the name and a zero byte
    uint64_t dataOffset = 0;   // where the data starts
};

} // namespace unlha
