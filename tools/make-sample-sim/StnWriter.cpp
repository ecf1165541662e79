// SPDX-License-Identifier: GPL-2.0-or-later
#include "StnWriter.h"

#include "ByteBuffer.h"
#include "SampleRandom.h"

#include <stdexcept>

namespace samplesim {

std::string StnWriter::Build(std::string_view title, std::string_view seed)
{
    if (title.size() > MaxTitle || title.find('\0') != std::string_view::npos)
        throw std::invalid_argument("situation: the title does not fit the first 90 bytes");
    SampleRandom random(std::string(seed) + ".stn");
    ByteBuffer out;
    out.Bytes("STN");
    out.U8(1);
    out.Bytes(title);
    out.Zeros(90 - out.Size());

    // Position, attitude, speeds and settings: groups of 32-bit numbers, near each
    // other within a group.
    const uint32_t groups = 12 + random.Below(24);
    for (uint32_t g = 0; g < groups; ++g) {
        const uint32_t base = random.Next();
        out.U16(static_cast<uint16_t>(0x0100 + g));
        for (int i = 0; i < 8; ++i)
            out.U32(base + random.Below(1024));
    }
    return out.Data();
}

} // namespace samplesim
