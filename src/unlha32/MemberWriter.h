// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Adds one file to the archive being written: -lh5- when that makes it smaller,
// -lh0- (stored) otherwise, under a level-2 header.

#include "unlha32/HostFile.h"
#include "unlha32/MemberHeader.h"

#include <cstdint>
#include <string>

namespace unlha {

class MemberWriter {
public:
    // Appends `input` (positioned at its start, `size` bytes) to `archive` at its
    // current position, under `name`, with the modification time `modified`. Returns
    // the header written. Throws UnlhaError: UnlhaReadError when the file cannot be read
    // or changes size or content while it is packed, UnlhaWriteError for the archive.
    static MemberHeader Write(HostFile& archive, HostFile& input, const std::string& name, uint64_t size,
                              int64_t modified);
};

} // namespace unlha
