// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes a made-up aircraft texture (".?af"): a 16-byte header, then 256 x 256 pixels
// of one byte each (palette indexes), 65552 bytes in all.

#include <cstdint>
#include <string>
#include <string_view>

namespace samplesim {

class TextureWriter {
public:
    static constexpr int Side = 256;
    static constexpr int HeaderSize = 16;

    // Panels, stripes and a gradient around a base colour, with some noise.
    static std::string Build(uint8_t baseColour, std::string_view seed);
};

} // namespace samplesim
