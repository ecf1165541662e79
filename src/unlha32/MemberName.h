// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Member names as the archives store them and as we extract them.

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

} // namespace unlha
