// SPDX-License-Identifier: GPL-2.0-or-later
#include "ByteBuffer.h"

#include <fstream>
#include <stdexcept>

namespace samplesim {

// Low byte first: 0x1234 becomes 34 12.
void ByteBuffer::U16(uint16_t value)
{
    U8(static_cast<uint8_t>(value & 0xFF));
    U8(static_cast<uint8_t>(value >> 8));
}

// Low half first, so 0x12345678 becomes 78 56 34 12.
void ByteBuffer::U32(uint32_t value)
{
    U16(static_cast<uint16_t>(value & 0xFFFF));
    U16(static_cast<uint16_t>(value >> 16));
}

// at() throws std::out_of_range unless both bytes already exist.
void ByteBuffer::PutU16At(std::size_t offset, uint16_t value)
{
    bytes_.at(offset) = static_cast<char>(value & 0xFF);
    bytes_.at(offset + 1) = static_cast<char>(value >> 8);
}

void WriteHostFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ec;
    // A failure here is ignored; it shows up as the write failing.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first means a failed flush also counts.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace samplesim
