// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the headers of the members we add: level 2, which LHA tools since the 1990s,
// lhasa and 7-Zip all read, with Unix time and a header CRC.

#include "unlha32/MemberHeader.h"

#include <string>

namespace unlha {

class HeaderWriter {
public:
    // The header bytes for `h`: method, sizes, time, CRC and the name in `h.path`
    // (a bare name, no folders). Throws UnlhaError (UnlhaWriteError) when the name is
    // too long for a header.
    static std::string Level2(const MemberHeader& h);
};

} // namespace unlha
