// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/HeaderWriter.h"

#include "platform/Crc16.h"
#include "unlha32/UnlhaError.h"

namespace unlha {

namespace {

// 'W' (Windows NT): a Windows name in the system code page, which ours are. Not 'M'
// (MS-DOS): readers take all-capital MS-DOS names for an old convention and extract
// them in lower case, so "B757.MDL" would come back as "b757.mdl".
constexpr char kOsId = 'W';
constexpr std::size_t kMaxName = 1024;

void PutWord(std::string& b, std::size_t at, uint32_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void PutDword(std::string& b, std::size_t at, uint32_t v)
{
    PutWord(b, at, v & 0xFFFF);
    PutWord(b, at + 2, v >> 16);
}

} // namespace

std::string HeaderWriter::Level2(const MemberHeader& h)
{
    if (h.path.size() > kMaxName)
        throw UnlhaError(UnlhaWriteError, h.path + ": the name is too long for an archive");
    const std::size_t crcExt = 5;                  // type, CRC, next size
    const std::size_t nameExt = 3 + h.path.size(); // type, name, next size
    const std::size_t attrExt = 5;                 // type, MS-DOS attributes, next size
    std::size_t total = 26 + crcExt + nameExt;
    // A length whose low byte is 0 reads as the end of the archive to level-0 readers.
    // LHA pads such headers with a zero byte, but 7-Zip then reads the data one byte
    // early; an attribute extension changes the length instead, which every reader takes.
    const bool withAttributes = (total & 0xFF) == 0;
    if (withAttributes)
        total += attrExt;

    std::string b(total, '\0');
    PutWord(b, 0, static_cast<uint32_t>(total));
    b.replace(2, 5, h.method);
    PutDword(b, 7, static_cast<uint32_t>(h.packedSize));
    PutDword(b, 11, static_cast<uint32_t>(h.originalSize));
    PutDword(b, 15, static_cast<uint32_t>(h.modified));
    b[19] = 0x20;
    b[20] = 2;
    PutWord(b, 21, h.crc);
    b[23] = kOsId;
    PutWord(b, 24, static_cast<uint32_t>(crcExt));

    std::size_t at = 26;
    b[at] = 0x00; // header CRC, filled in last
    const std::size_t crcAt = at + 1;
    PutWord(b, at + 3, static_cast<uint32_t>(nameExt));
    at += crcExt;
    b[at] = 0x01;
    b.replace(at + 1, h.path.size(), h.path);
    PutWord(b, at + 1 + h.path.size(), withAttributes ? static_cast<uint32_t>(attrExt) : 0);
    at += nameExt;
    if (withAttributes) {
        b[at] = 0x40;
        PutWord(b, at + 1, 0x20); // archive bit, as the base header says
        PutWord(b, at + 3, 0);
    }

    PutWord(b, crcAt, platform::Crc16::Of(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
    return b;
}

} // namespace unlha
