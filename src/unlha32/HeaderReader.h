// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reads one member header of level 0, 1, 2 or 3, in a fixed order: the fixed prefix, the
// level, the minimum length, the declared length, the checksum or CRC, the bounds of
// every field, then the name. Nothing is read past the declared length (save the two
// bytes OS-9/68k LHA leaves out of it), and a level-1 header's extensions never past the
// member's packed size.

#include "unlha32/ByteSource.h"
#include "unlha32/MemberHeader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace unlha {

class HeaderReader {
public:
    // Reads the header at `offset` of an archive of `archiveSize` bytes from `source`,
    // which stands at that offset; it is left at the member's data.
    // Returns nothing at the end of the archive (no more bytes, or the 0 byte that
    // ends it). Throws UnlhaError: UnlhaNotAnArchive for a damaged header or one whose
    // data passes the end of the archive, naming the offset; UnlhaUnsupportedMethod for
    // a header level other than 0, 1, 2 and 3. `raw` receives the header's bytes as read.
    static std::optional<MemberHeader> Read(ByteSource& source, uint64_t offset, uint64_t archiveSize,
                                            std::string& raw);
};

} // namespace unlha
