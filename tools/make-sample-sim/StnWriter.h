// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes a made-up situation file (".stn"): four bytes the program does not read, the
// title from byte 4 with its zero byte inside the first 90 bytes, then flight state.

#include <cstddef>
#include <string>
#include <string_view>

namespace samplesim {

class StnWriter {
public:
    static constexpr std::size_t MaxTitle = 85;

    // Throws std::invalid_argument for a title over 85 bytes or holding a zero byte.
    static std::string Build(std::string_view title, std::string_view seed);
};

} // namespace samplesim
