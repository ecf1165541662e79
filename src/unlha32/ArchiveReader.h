// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Walks the members of an archive from first to last: each header, then, on request,
// its data decoded and checked against its CRC, or its bytes copied as they are.

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"
#include "unlha32/MemberHeader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace unlha {

class ArchiveReader {
public:
    // `source` stands at the start of an archive of `size` bytes and outlives the reader.
    // An empty file is no archive (UnlhaNotAnArchive on the first Next).
    ArchiveReader(ByteSource& source, uint64_t size);

    // The next member's header; nothing after the last. Passes over the data of the
    // member before if it was not read. Throws UnlhaError as HeaderReader::Read does.
    std::optional<MemberHeader> Next();

    // Decodes the current member's data into `out` and checks its CRC. Throws
    // UnlhaError: UnlhaUnsupportedMethod, UnlhaCorruptData, UnlhaCrcError (the message
    // names the member). Call at most once per member.
    void Extract(ByteSink& out);

    // Writes the current member as stored, header and data, to `out`.
    void CopyRaw(ByteSink& out);

private:
    void SkipData();

    ByteSource& source_;
    uint64_t size_;
    uint64_t offset_ = 0;
    std::optional<MemberHeader> current_;
    std::string raw_;
    bool dataDone_ = true;
};

} // namespace unlha
