// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The REGEDIT4 text form of registry keys and values:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\MIRELTA\TALVEN]
//   "Name"="text with \\ and \" escaped"
//   "Number"=dword:0000002a
//   "Bytes"=hex:01,02          (REG_BINARY)
//   "Other"=hex(7):41,00,00    (any type by number)
//
// A string is bytes (code page 932) written as they are, but for the two escapes; a
// string holding a line break or a zero byte is written in the hex(1) form so the line
// structure survives. Hex values may go on over lines ending in "\", as regedit wraps them.

#include "Registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using RegValues = std::vector<std::pair<std::string, RegValue>>;

struct RegSection {
    std::string keyPath;            // between the brackets
    std::vector<std::string> lines; // its value lines as read, continuations joined

    // The values of the lines that parse, in file order; a damaged line counts as missing.
    RegValues Values() const;
};

struct RegDocument {
    std::vector<RegSection> sections;

    // The section of a key (compared without regard to case), or null.
    RegSection* Find(std::string_view keyPath);
    const RegSection* Find(std::string_view keyPath) const;

    // Stores values into a key, adding the key at the end when it is missing. A value
    // whose name is there (compared without regard to case) is replaced in its place, a
    // new one is appended; the key's damaged lines are dropped, other keys are kept as
    // they are. Returns the key's values as they now stand.
    RegValues SetValues(std::string_view keyPath, const RegValues& values);

    std::string Format() const;
};

// Splits a REGEDIT4 text into its sections. Lines before the first section are dropped.
RegDocument ParseRegText(std::string_view text);

// One value line; nothing when the line has not the form of a value.
std::optional<std::pair<std::string, RegValue>> ParseRegValueLine(std::string_view line);
std::string FormatRegValueLine(const std::string& name, const RegValue& value);

} // namespace platform
