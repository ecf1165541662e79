// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Builds ".air" file contents for tests and benchmarks.

#include <cstdint>
#include <string>
#include <string_view>

namespace aircrafttest {

inline std::string Le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string Record(uint32_t id, std::string_view data)
{
    return Le32(id) + Le32(static_cast<uint32_t>(data.size())) + std::string(data);
}

// A record-layout file as FS95 writes it: the title record, a record of flight data,
// then (when panelChar is not 0) the panel record, then more flight data.
inline std::string RecordAir(std::string_view title, char panelChar = 0, std::size_t padding = 400)
{
    std::string titleData(title);
    titleData.push_back('\0');
    std::string bytes = Record(0x0001, titleData) + Record(0x0400, std::string(padding, '\x11'));
    if (panelChar)
        bytes += Record(0x1000, std::string(1, panelChar) + std::string(3, '\0'));
    return bytes + Record(0x0401, std::string(64, '\x22'));
}

// An FS 5.1 file of `size` bytes with the title field at 48 + b.
inline std::string Fs5Air(std::string_view title, uint8_t b = 16, std::size_t size = 5000)
{
    std::string bytes(size, '\x33');
    bytes[8] = static_cast<char>(b);
    std::string field(title.substr(0, 30));
    if (field.size() < 30)
        field.push_back('\0');
    bytes.replace(48 + b, field.size(), field);
    return bytes;
}

} // namespace aircrafttest
