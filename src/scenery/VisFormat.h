// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The byte layout of a scenery library file. Numbers of more than one byte are 16-bit,
// least significant byte first; offsets count from the first byte of the file.

#include <array>
#include <cstddef>
#include <cstdint>

namespace scenery::visformat {

// The simulator reads the whole file into a buffer of this size, so no library is larger.
inline constexpr std::size_t MaxFileSize = 30720;
inline constexpr std::size_t HeaderSize = 36;

// Header words holding the length and the offsets of the parts.
inline constexpr std::size_t LengthWord = 0;
inline constexpr std::size_t TitleWord = 4;
inline constexpr std::size_t DescriptionWord = 6;
inline constexpr std::size_t FixedBlockWord = 8;
inline constexpr std::size_t AreaListWord = 10;
inline constexpr std::size_t TailBlockWord = 12;
inline constexpr std::size_t OldListWord = 14;

// Text capacities, not counting the closing zero byte.
inline constexpr std::size_t TitleCapacity = 255;
inline constexpr std::size_t DescriptionCapacity = 1023;
inline constexpr std::size_t AreaTextCapacity = 1023;
inline constexpr std::size_t AreaTitleCapacity = 255;

// What the simulator's own libraries hold in the fixed block; nothing reads it back.
inline constexpr std::array<std::uint8_t, 8> FixedBlock = {1, 0, 3, 0, 4, 0, 0, 0};

inline constexpr std::uint8_t RecordMarker = 1;

} // namespace scenery::visformat
