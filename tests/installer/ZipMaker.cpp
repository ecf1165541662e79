// SPDX-License-Identifier: GPL-2.0-or-later
#include "ZipMaker.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace installertest {
namespace {

uint32_t Crc32(const std::string& data)
{
    // The 256-entry table is built on the first call only and reused; each entry is the byte's
    // value after eight shift and XOR rounds of the CRC-32 that ZIP headers carry.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register starts at all ones and is inverted at the end, so an empty string gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : data)
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put16(std::string& out, uint32_t value)
{
    // Little-endian: the low byte comes first, and only the low 16 bits of value are kept.
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value)
{
    // For example, Put32(0x04034b50) appends the bytes 50 4b 03 04.
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

std::string MakeZip(const std::vector<ZipMember>& members)
{
    // The local headers and data go into body and the directory records into directory, because
    // each directory record needs its member's offset in body, taken before the member is written.
    std::string body, directory;
    for (const ZipMember& m : members) {
        // No ZIP64 records are written, so offsets and sizes must fit 32 bits, and name lengths
        // and the member count must fit 16 bits.
        const uint32_t offset = static_cast<uint32_t>(body.size());
        const uint32_t crc = Crc32(m.data);
        // The compressed size is always the stored data's length, while the uncompressed size can
        // be set to lie through declaredSize.
        const auto packed = static_cast<uint32_t>(m.data.size());
        const auto size = static_cast<uint32_t>(m.declaredSize < 0 ? m.data.size() : m.declaredSize);
        // Local file header: signature, version needed 1.0, flags, method, time and date, CRC over
        // data as given, both sizes, name length, no extra field.
        Put32(body, 0x04034b50);
        Put16(body, 10);
        Put16(body, m.flags);
        Put16(body, m.method);
        Put32(body, 0x21000000); // 1996-08-01
        Put32(body, crc);
        Put32(body, packed);
        Put32(body, size);
        Put16(body, static_cast<uint32_t>(m.name.size()));
        Put16(body, 0);
        body += m.name + m.data;

        Put32(directory, 0x02014b50);
        Put16(directory, m.unixMode ? 0x0314 : 0x0014); // made by Unix when a mode is given, else MS-DOS
        Put16(directory, 10);
        Put16(directory, m.flags);
        Put16(directory, m.method);
        Put32(directory, 0x21000000);
        Put32(directory, crc);
        Put32(directory, packed);
        Put32(directory, size);
        Put16(directory, static_cast<uint32_t>(m.name.size()));
        // Extra field, comment length, disk number and internal attributes are all zero.
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        // The Unix mode sits in the high 16 bits of the external attributes, so 0 leaves a plain
        // MS-DOS file.
        Put32(directory, m.unixMode << 16);
        Put32(directory, offset);
        directory += m.name;
    }
    std::string zip = body + directory;
    // The end of central directory record follows: disk numbers 0, member counts, the directory's
    // size and its offset, which equals body.size(), and no comment.
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, static_cast<uint32_t>(members.size()));
    Put16(zip, static_cast<uint32_t>(members.size()));
    Put32(zip, static_cast<uint32_t>(directory.size()));
    Put32(zip, static_cast<uint32_t>(body.size()));
    Put16(zip, 0);
    return zip;
}

void WriteBytes(const std::string& hostPath, const std::string& bytes)
{
    // The file's folders are created first; the stream is a temporary that is flushed and closed
    // at the end of the statement.
    std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path());
    std::ofstream(hostPath, std::ios::binary) << bytes;
}

} // namespace installertest
