// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/MemberCopy.h"

#include "platform/Errors.h"
#include "platform/FileIO.h"

#include <array>

namespace aircraft {
namespace {

constexpr std::array<uint16_t, 256> MakeTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xA001u : crc >> 1;
        table[i] = static_cast<uint16_t>(crc);
    }
    return table;
}

constexpr std::array<uint16_t, 256> Table = MakeTable();

} // namespace

uint16_t Crc16(std::string_view bytes)
{
    unsigned crc = 0;
    for (const char c : bytes)
        crc = Table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    return static_cast<uint16_t>(crc);
}

bool IsCopyOfMember(const std::string& winPath, const ListedMember& member)
{
    try {
        if (platform::FileSize(winPath) != member.size)
            return false;
        return Crc16(platform::ReadFileBytes(winPath)) == member.crc;
    } catch (const platform::PlatformError&) {
        return false;
    }
}

} // namespace aircraft
