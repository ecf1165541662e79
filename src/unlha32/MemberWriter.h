// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Adds one file to the archive being written: -lh5- when that makes it smaller,
// -lh0- (stored) otherwise, under a level-2 header. Packing and writing are two steps,
// so files can be packed on several threads and written in order.

#include "unlha32/HostFile.h"
#include "unlha32/MemberHeader.h"
#include "unlha32/SpillBuffer.h"

#include <cstdint>
#include <string>

namespace unlha {

class MemberWriter {
public:
    // Packs `input` (positioned at its start, `size` bytes) into `packed`, which starts
    // empty, for a member called `name` with the modification time `modified`. Returns
    // its header. Throws UnlhaError: UnlhaReadError when the file cannot be read or
    // changes size or content while it is packed, UnlhaWriteError for `packed`.
    static MemberHeader Pack(HostFile& input, const std::string& name, uint64_t size, int64_t modified,
                             SpillBuffer& packed);

    // Appends the header and the packed data to `archive` at its current position.
    static void Write(HostFile& archive, const MemberHeader& header, SpillBuffer& packed);
};

} // namespace unlha
