// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The folder search: a Windows-style pattern "folder\name-pattern" whose last
// component may hold "*" (any run, also none) and "?" (any one character),
// matched without regard to case.

#include "FileAttributes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FoundEntry {
    std::string name;        // the entry's name as code page 932 bytes, no folder
    uint32_t attributes = 0; // FileAttributes bits
    uint64_t size = 0;
};

// Every entry matching the pattern, as the raw Windows search returns them: folders,
// hidden and system entries included, and "." and ".." for a folder that is not a
// drive root. A missing folder or unmapped drive gives an empty list.
// Host names that code page 932 cannot hold, or that hold a character a Windows name
// cannot (\ : * ? " < > |), are never returned.
std::vector<FoundEntry> FindEntries(std::string_view winPattern);

// The file search the program's file commands use: FindEntries without folders,
// hidden and system entries (and so without "." and "..").
std::vector<FoundEntry> FindFiles(std::string_view winPattern);

// Case-insensitive wildcard match of one name against one pattern; a double-byte
// character of code page 932 is one character. A trailing ".*" also matches a name
// without a dot, so "*.*" matches every name, as on Windows.
bool MatchesPattern(std::string_view pattern, std::string_view name);

} // namespace platform
