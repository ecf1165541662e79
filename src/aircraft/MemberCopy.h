// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whether a file on disk is a copy of an archive member, as far as the archiver's
// listing can tell: the same size and the same CRC-16 over the bytes, the check the
// archive format itself makes of every member it extracts.

#include "aircraft/ArchiveListing.h"

#include <string>

namespace aircraft {

// True when the file at winPath has the member's size and CRC-16. A file that cannot
// be read is no copy.
bool IsCopyOfMember(const std::string& winPath, const ListedMember& member);

} // namespace aircraft
