// SPDX-License-Identifier: GPL-2.0-or-later
#include "TextureWriter.h"

#include "ByteBuffer.h"
#include "SampleRandom.h"

namespace samplesim {

std::string TextureWriter::Build(uint8_t baseColour, std::string_view seed)
{
    SampleRandom random(std::string(seed) + ".tex");
    ByteBuffer out;
    out.Bytes("SMPLTEX8");
    out.U16(Side);
    out.U16(Side);
    out.U8(8);
    // 8 tag bytes, two 16-bit sides and one depth byte make 13, so 3 zeros pad the header to 16.
    out.Zeros(HeaderSize - 13);

    const int stripeAt = 64 + static_cast<int>(random.Below(128));
    const int panel = 16 << random.Below(3);
    // Later rules override earlier ones: gradient, checker, stripe, then seams. The 12-row stripe
    // starts between rows 64 and 191. Noise then adds 0 to 2 to one pixel in eight. With base 0x40
    // and panel 32, x = y = 40 gives 0x41 + 2 = 0x43.
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            int colour = baseColour + y / 32;
            if (((x / panel) + (y / panel)) % 2 == 0)
                colour += 2;
            if (y >= stripeAt && y < stripeAt + 12)
                colour = baseColour + 0x40;
            if (x % panel == 0 || y % panel == 0)
                colour = 0x08;  // panel seams
            if (random.Below(8) == 0)
                colour += static_cast<int>(random.Below(3));
            out.U8(static_cast<uint8_t>(colour));
        }
    }
    return out.Data();
}

} // namespace samplesim
