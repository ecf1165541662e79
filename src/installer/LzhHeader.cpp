// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/LzhHeader.h"

namespace installer {
namespace {

// A member header has its method text two bytes in and its level byte at byte 20.
constexpr std::size_t MethodOffset = 2;
constexpr std::size_t LevelOffset = 20;

bool IsMethod(std::string_view method)
{
    if (method.size() != 5 || method[0] != '-' || method[4] != '-' || method[1] != 'l')
        return false;
    // Accepts "-lh0-" to "-lh7-" and "-lhd-", and otherwise only "-lzs-", "-lz4-" and "-lz5-".
    if (method[2] == 'h')
        return (method[3] >= '0' && method[3] <= '7') || method[3] == 'd';
    return method[2] == 'z' && (method[3] == 's' || method[3] == '4' || method[3] == '5');
}

} // namespace

bool IsLzhHeaderAt(std::string_view bytes, std::size_t offset)
{
    // Requiring the level byte to lie inside `bytes` also keeps the method bytes, 2 to 6, inside.
    if (offset + LevelOffset >= bytes.size() || !IsMethod(bytes.substr(offset + MethodOffset, 5)))
        return false;
    const auto level = static_cast<unsigned char>(bytes[offset + LevelOffset]);
    if (level > 3)
        return false;
    // For levels 2 and 3, the method and the level alone decide.
    if (level >= 2)
        return true;
    // Levels 0 and 1: byte 0 is the header's length after the first two bytes, byte 1
    // the sum of those bytes.
    const auto length = static_cast<unsigned char>(bytes[offset]);
    // A length under 20 would not reach the level byte. For example, length 22 at offset 0 needs
    // 24 bytes.
    if (length < LevelOffset || offset + MethodOffset + length > bytes.size())
        return false;
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += static_cast<unsigned char>(bytes[offset + MethodOffset + i]);
    // Only the low byte of the sum is compared, so the sum wraps at 256.
    return static_cast<unsigned char>(sum) == static_cast<unsigned char>(bytes[offset + 1]);
}

std::optional<std::size_t> FindLzhHeader(std::string_view bytes)
{
    // Steps back two bytes from each "-l" to the header's start. A hit before offset 2 leaves no
    // room for the length and checksum bytes.
    for (std::size_t at = bytes.find("-l"); at != std::string_view::npos; at = bytes.find("-l", at + 1))
        if (at >= MethodOffset && IsLzhHeaderAt(bytes, at - MethodOffset))
            return at - MethodOffset;
    return std::nullopt;
}

} // namespace installer
