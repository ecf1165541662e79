// SPDX-License-Identifier: GPL-2.0-or-later
#include "PnlWriter.h"

#include "ByteBuffer.h"
#include "SampleRandom.h"

namespace samplesim {

// Seeded by the panel name plus ".pnl", so a name always gives the same bytes: the 8-byte tag, a
// 16-bit count of 8 to 31 gauges, then four 16-bit values per gauge, 10 + 8 × count bytes in all
// (8 gauges make 74).
std::string PnlWriter::Build(std::string_view panelName)
{
    SampleRandom random(std::string(panelName) + ".pnl");
    ByteBuffer out;
    out.Bytes("SMPLPNL1");
    const uint32_t gauges = 8 + random.Below(24);
    out.U16(static_cast<uint16_t>(gauges));
    for (uint32_t g = 0; g < gauges; ++g) {
        out.U16(static_cast<uint16_t>(random.Below(40)));   // gauge kind
        out.U16(static_cast<uint16_t>(random.Below(640)));  // left
        out.U16(static_cast<uint16_t>(random.Below(160)));  // top
        out.U16(static_cast<uint16_t>(32 + 16 * random.Below(5)));
    }
    return out.Data();
}

} // namespace samplesim
