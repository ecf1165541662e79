// SPDX-License-Identifier: GPL-2.0-or-later
#include "LzhBuilder.h"

#include "unlha32/Crc16.h"

namespace unlha_test {

namespace {

constexpr uint32_t kDosTime = (45u << 25) | (6u << 21) | (15u << 16) | (12u << 11) | (30u << 5); // 2025-06-15 12:30
constexpr uint32_t kUnixTime = 1750000000;

std::string Word(uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

std::string Dword(uint32_t v)
{
    return Word(v & 0xFFFF) + Word(v >> 16);
}

// Extensions chain by size: the base header holds the size of the first, and each
// extension (type, data) ends with the size of the next, 0 after the last.
std::string Lay(const std::vector<std::pair<uint8_t, std::string>>& items, std::string& firstSize)
{
    firstSize = items.empty() ? Word(0) : Word(static_cast<uint32_t>(items[0].second.size() + 3));
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += static_cast<char>(items[i].first);
        out += items[i].second;
        out += i + 1 < items.size() ? Word(static_cast<uint32_t>(items[i + 1].second.size() + 3)) : Word(0);
    }
    return out;
}

std::string WithSum(const std::string& body)
{
    unsigned sum = 0;
    for (char c : body)
        sum += static_cast<uint8_t>(c);
    return std::string(1, static_cast<char>(body.size())) + static_cast<char>(sum & 0xFF) + body;
}

} // namespace

uint16_t Crc(std::string_view bytes)
{
    return unlha::Crc16::Of(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

RawMember Stored(int level, std::string name, std::string_view content)
{
    RawMember m;
    m.level = level;
    m.name = std::move(name);
    m.data = std::string(content);
    m.originalSize = static_cast<uint32_t>(content.size());
    m.crc = Crc(content);
    return m;
}

std::string Member(const RawMember& m)
{
    std::vector<std::pair<uint8_t, std::string>> items;
    if (m.level == 2) {
        items.emplace_back(0x00, std::string(2, '\0')); // header CRC, filled in below
        items.emplace_back(0x01, m.name);
    }
    if (!m.folder.empty())
        items.emplace_back(0x02, m.folder);
    items.insert(items.end(), m.extensions.begin(), m.extensions.end());
    std::string firstSize;
    const std::string exts = m.level == 0 ? std::string() : Lay(items, firstSize);

    if (m.level == 0) {
        return WithSum(m.method + Dword(static_cast<uint32_t>(m.data.size())) + Dword(m.originalSize) + Dword(kDosTime) +
                       '\x20' + '\x00' + static_cast<char>(m.name.size()) + m.name + Word(m.crc)) +
               m.data;
    }
    if (m.level == 1) {
        // The packed size counts the extensions, which follow the base header.
        return WithSum(m.method + Dword(static_cast<uint32_t>(m.data.size() + exts.size())) + Dword(m.originalSize) +
                       Dword(kDosTime) + '\x20' + '\x01' + static_cast<char>(m.name.size()) + m.name + Word(m.crc) +
                       'M' + firstSize) +
               exts + m.data;
    }
    std::string header = Word(0) + m.method + Dword(static_cast<uint32_t>(m.data.size())) + Dword(m.originalSize) +
                         Dword(kUnixTime) + '\x20' + '\x02' + Word(m.crc) + 'W' + firstSize + exts;
    if ((header.size() & 0xFF) == 0)
        header += '\0';
    header.replace(0, 2, Word(static_cast<uint32_t>(header.size())));
    header.replace(27, 2, Word(Crc(header)));
    return header + m.data;
}

} // namespace unlha_test
