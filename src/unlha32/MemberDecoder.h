// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Decoding one member's data and checking it against its CRC, from whatever stands at
// the data: the archive reader walking an archive, or a worker thread with the archive
// opened on its own.

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"
#include "unlha32/MemberHeader.h"

#include <filesystem>
#include <string>

namespace unlha {

// Decodes the member `h` from `archive`, which stands at its data, into `out`; reads at
// most its packed size. Returns the bytes of packed data read. Throws UnlhaError:
// UnlhaUnsupportedMethod, UnlhaCorruptData, UnlhaCrcError (the message names the member).
uint64_t DecodeMember(ByteSource& archive, const MemberHeader& h, ByteSink& out);

// The same from the archive file at `archive` (named `displayName` in messages), opened
// for this member alone, so members can be decoded side by side. Throws UnlhaError as
// above and as HostFile does.
void DecodeMemberOf(const std::filesystem::path& archive, const std::string& displayName, const MemberHeader& h,
                    ByteSink& out);

} // namespace unlha
