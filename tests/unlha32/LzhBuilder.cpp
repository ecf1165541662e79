// SPDX-License-Identifier: GPL-2.0-or-later
#include "LzhBuilder.h"

#include "platform/Crc16.h"

namespace unlha_test {

namespace {

// Packed in the DOS date-time layout: year offset from bit 25, month from 21, day from 16, hour
// from 11 and minute from 5, with the two-second field left at zero.
constexpr uint32_t kDosTime = (45u << 25) | (6u << 21) | (15u << 16) | (12u << 11) | (30u << 5); // 2025-06-15 12:30
constexpr uint32_t kUnixTime = 1750000000;

// Little-endian, low byte first; bits above 16 are dropped, so 0x1234 gives "\x34\x12".
std::string Word(uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// Low word first, which makes the four bytes little-endian as well.
std::string Dword(uint32_t v)
{
    return Word(v & 0xFFFF) + Word(v >> 16);
}

// Extensions chain by size: the base header holds the size of the first, and each
// extension (type, data) ends with the size of the next, 0 after the last. The sizes
// are words, or double words at level 3.
std::string Lay(const std::vector<std::pair<uint8_t, std::string>>& items, std::string& firstSize, bool wide)
{
    // Each size field is 2 bytes, or 4 when `wide`, and each extension's size counts its type
    // byte, its data and its own trailing size field.
    const uint32_t field = wide ? 4 : 2;
    auto size = [&](uint32_t v) { return wide ? Dword(v) : Word(v); };
    // For a level-2 name extension "A.MDL" this gives 5 + 1 + 2 = 8; with no items the base header
    // gets size 0, meaning no extensions.
    firstSize = items.empty() ? size(0) : size(static_cast<uint32_t>(items[0].second.size() + 1 + field));
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += static_cast<char>(items[i].first);
        out += items[i].second;
        // Each extension carries the size of the one after it, so the reader walks the chain until
        // it meets 0.
        out += i + 1 < items.size() ? size(static_cast<uint32_t>(items[i + 1].second.size() + 1 + field)) : size(0);
    }
    return out;
}

// CRC-CCITT, most significant bit first, polynomial 0x1021, starting at 0 with no final inversion;
// MacBinary below uses it for its version II header CRC.
uint16_t CrcCcitt(std::string_view bytes)
{
    unsigned crc = 0;
    for (char c : bytes) {
        crc ^= static_cast<unsigned>(static_cast<uint8_t>(c)) << 8;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1;
    }
    return static_cast<uint16_t>(crc);
}

// MacBinary fields are big-endian, unlike the little-endian LHA fields above.
std::string BigEndian(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>(v & 0xFF)};
}

// Rounds up to a multiple of 128, so 70 bytes become 128, while 128 and 0 stay as they are; an
// empty fork therefore adds nothing.
std::string Padded(std::string s)
{
    s.resize((s.size() + 127) / 128 * 128, '\0');
    return s;
}

// Level 0 and 1 headers begin with a one-byte body length and an 8-bit sum of the body bytes. Both
// are cut to a byte, so a body of 256 bytes or more would be described wrongly.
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
    // The archive CRC-16, used both for member data and for the level 2 and 3 header CRC.
    return platform::Crc16::Of(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Packed and original bytes are the same because -lh0- stores the data as is.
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
    if (m.level >= 2) {
        // The CRC extension is placed first so that its two bytes sit at a fixed offset; they stay
        // zero while the CRC is computed.
        items.emplace_back(0x00, std::string(2, '\0')); // header CRC, filled in below
        if (m.nameExtension)
            items.emplace_back(0x01, m.name);
    }
    // Level 1 headers also carry the folder, since only level 0 is excluded here.
    if (!m.folder.empty())
        items.emplace_back(0x02, m.folder);
    items.insert(items.end(), m.extensions.begin(), m.extensions.end());
    std::string firstSize;
    // Level 0 has no extension chain, so a folder or extra extensions given for it are dropped.
    const std::string exts = m.level == 0 ? std::string() : Lay(items, firstSize, m.level == 3);

    if (m.level == 0) {
        // Field order: method, packed size, original size, time, attribute 0x20, level byte 0,
        // name length, name, data CRC.
        return WithSum(m.method + Dword(static_cast<uint32_t>(m.data.size())) + Dword(m.originalSize) + Dword(kDosTime) +
                       '\x20' + '\x00' + static_cast<char>(m.name.size()) + m.name + Word(m.crc)) +
               m.data;
    }
    // At level 1 the extensions sit between the base header and the data, and the OS byte defaults
    // to 'M'.
    if (m.level == 1) {
        // The packed size counts the extensions, which follow the base header.
        return WithSum(m.method + Dword(static_cast<uint32_t>(m.data.size() + exts.size())) + Dword(m.originalSize) +
                       Dword(kDosTime) + '\x20' + '\x01' + static_cast<char>(m.name.size()) + m.name + Word(m.crc) +
                       (m.osId != 0 ? m.osId : 'M') + firstSize) +
               exts + m.data;
    }
    if (m.level == 3) {
        // The word size, 4, where level 2 has its length; the length after the OS byte.
        std::string header = Word(4) + m.method + Dword(static_cast<uint32_t>(m.data.size())) +
                             Dword(m.originalSize) + Dword(kUnixTime) + '\x20' + '\x03' + Word(m.crc) +
                             (m.osId != 0 ? m.osId : '2') + Dword(0) + firstSize + exts;
        // Offset 24 is the dword length that follows the OS byte: 2 + 5 + 4 + 4 + 4 + 1 + 1 + 2 +
        // 1. The length is filled in once the header is complete.
        header.replace(24, 4, Dword(static_cast<uint32_t>(header.size())));
        // The dword first size takes offsets 28 to 31 and the CRC extension's type byte offset 32,
        // so its data begins at 33.
        header.replace(33, 2, Word(Crc(header)));
        return header + m.data;
    }
    std::string header = Word(0) + m.method + Dword(static_cast<uint32_t>(m.data.size())) + Dword(m.originalSize) +
                         Dword(kUnixTime) + '\x20' + '\x02' + Word(m.crc) + (m.osId != 0 ? m.osId : 'W') + firstSize +
                         exts;
    // A length whose low byte is 0 would make the header's first byte 0, the byte these archives
    // end with, so one padding byte is added.
    if ((header.size() & 0xFF) == 0)
        header += '\0';
    // With `lengthWithoutItself`, a 300-byte header records 298.
    header.replace(0, 2, Word(static_cast<uint32_t>(header.size() - (m.lengthWithoutItself ? 2 : 0))));
    // The CRC data lies at offset 27: the base header is 24 bytes, then the 2-byte first size,
    // then the type byte. It is computed after the length is written and while the field is still
    // zero.
    header.replace(27, 2, Word(Crc(header)));
    return header + m.data;
}

std::string MacBinary(const std::string& name, const std::string& dataFork, const std::string& resourceFork,
                      bool version2)
{
    // Uses the MacBinary layout: name length at 1, name from 2, type and creator at 65, fork
    // lengths at 83 and 87, times at 91 and 95. Names of up to 63 bytes stay clear of the type
    // field.
    std::string h(128, '\0');
    h[1] = static_cast<char>(name.size());
    h.replace(2, name.size(), name);
    h.replace(65, 8, "TEXTttxt"); // file type and creator
    h.replace(83, 4, BigEndian(static_cast<uint32_t>(dataFork.size())));
    h.replace(87, 4, BigEndian(static_cast<uint32_t>(resourceFork.size())));
    h.replace(91, 4, BigEndian(0xB5E62D80u)); // created and modified 1996-09-01
    h.replace(95, 4, BigEndian(0xB5E62D80u));
    if (version2) {
        h[122] = static_cast<char>(129);
        h[123] = static_cast<char>(129);
        const uint16_t crc = CrcCcitt(std::string_view(h).substr(0, 124));
        h[124] = static_cast<char>(crc >> 8);
        h[125] = static_cast<char>(crc & 0xFF);
    }
    return h + Padded(dataFork) + Padded(resourceFork);
}

} // namespace unlha_test
