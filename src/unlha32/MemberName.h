// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Member names as the archives store them and as we extract them.

#include "unlha32/MemberHeader.h"

#include <string>
#include <string_view>

namespace unlha {

// The last component of a stored path: what follows the last "\", "/" or drive colon.
// Code page 932 aware: the second byte of a double-byte character may be 0x5C, which
// is then no separator.
std::string BareName(std::string_view storedPath);

// True when a bare name can be a file's name: not empty, not "." or "..", and without
// control characters or any of \ / : * ? " < > |.
bool IsValidFileName(std::string_view name);

// True for an entry that stands for a folder and holds no file: method -lhd-, or, as
// Amiga and MorphOS LhA store an empty folder, an empty -lh0- member whose name is only
// folders ("dir/").
bool IsFolderEntry(const MemberHeader& header);

} // namespace unlha
