// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A growing byte image of one file, with the little-endian numbers the simulators'
// formats use.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace samplesim {

class ByteBuffer {
public:
    void U8(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void Bytes(std::string_view bytes) { bytes_.append(bytes); }
    void Zeros(std::size_t count) { bytes_.append(count, '\0'); }

    // Overwrites a 16-bit number already written (offset words filled in later).
    void PutU16At(std::size_t offset, uint16_t value);

    std::size_t Size() const { return bytes_.size(); }
    const std::string& Data() const { return bytes_; }

private:
    std::string bytes_;
};

// Writes the bytes to a host file, creating its folder; throws std::runtime_error
// naming the file when it cannot be written.
void WriteHostFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace samplesim
