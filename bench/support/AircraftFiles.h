// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Aircraft files as a simulator holds them, for the benchmarks: an FS95 ".air" file
// of about 1.5 KiB, a model of 50 to 300 KiB (vertex data, much of it small numbers)
// and 64 KiB 8-bit textures (smooth shades with noise).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace benchsupport {

inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string Le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string Record(uint32_t id, const std::string& data)
{
    return Le32(id) + Le32(static_cast<uint32_t>(data.size())) + data;
}

// Title record, flight data, panel record.
inline std::string RecordAir(const std::string& title, std::mt19937& random)
{
    std::string flight(1400, '\0');
    for (char& c : flight)
        c = static_cast<char>(random() % 7 == 0 ? random() & 0xFF : 0);
    return Record(0x0001, title + '\0') + Record(0x0400, flight) + Record(0x1000, "A\0\0\0")
        + Record(0x0401, std::string(64, '\x10'));
}

inline std::string Model(std::mt19937& random)
{
    std::string model(static_cast<std::size_t>(50 * 1024 + random() % (250 * 1024)), '\0');
    int16_t coordinate = 0;
    for (std::size_t j = 0; j + 1 < model.size(); j += 2) {
        coordinate = static_cast<int16_t>(coordinate + static_cast<int>(random() % 64) - 32);
        model[j] = static_cast<char>(coordinate & 0xFF);
        model[j + 1] = static_cast<char>(j % 16 < 8 ? (coordinate >> 8) & 0xFF : random() % 4);
    }
    return model;
}

inline std::string Texture(std::mt19937& random)
{
    std::string texture(65536, '\0');
    for (std::size_t p = 0; p < texture.size(); ++p)
        texture[p] = static_cast<char>((p / 256 + p % 256) / 4 + random() % 5);
    return texture;
}

} // namespace benchsupport
