// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes aircraft ".air" files in the two layouts the program tells apart by size:
// the FS95 record layout (below 5000 bytes) and the FS 5.1 layout (5000 or more).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace samplesim {

class AirWriter {
public:
    // Record layout: records of a 4-byte id, a 4-byte signed length and the data.
    // The first record's data is the title with its zero byte; the panel character
    // is the first data byte of the record of id 0x1000, placed among made-up flight
    // data records. Throws std::invalid_argument for a title the reader would not
    // get back (over 254 bytes or holding a zero) or a file of 5000 bytes or more.
    static std::string RecordLayout(std::string_view title, char panelChar, std::string_view seed);

    // FS 5.1 layout of `size` bytes: byte 8 holds b, the 30-byte title field starts at
    // 48 + b (a title of 30 bytes has no zero byte). Throws std::invalid_argument when
    // the title is longer than 30 bytes or the file is too short.
    static std::string Fs5Layout(std::string_view title, uint8_t titleShift, std::size_t size,
                                 std::string_view seed);
};

} // namespace samplesim
