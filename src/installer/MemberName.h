// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The rules for the names of archive members: which are refused, and how stored bytes
// become a name. Pure functions of the name alone, so that a fuzzer can feed them.

#include <string>
#include <string_view>

namespace installer {

enum class NameProblem {
    None,
    ParentFolder, // a component ".." (or one of dots and blanks, which Windows cuts to "..")
    Absolute,     // starts at a root: "/x", "\x", "\\server\share"
    DriveLetter,  // "C:x", or a ":" anywhere (Windows names cannot hold it)
    DeviceName,   // CON, PRN, AUX, NUL, COM1-9, LPT1-9 as a component, with any extension
};

struct NameCheck {
    NameProblem problem = NameProblem::None;
    std::string device; // the component that names a device, for DeviceName
};

// Checks a member's name (UTF-8; "/" or "\" between folders).
NameCheck CheckMemberName(std::string_view name);

// The stored bytes of a name as UTF-8: as they are when they are valid UTF-8 (ZIP's
// Unicode flag, 7z and RAR names, plain ASCII); else as code page 932 when every
// character is valid there (the Japanese archives these simulators' add-ons came in);
// else as code page 437, which PKZIP wrote and which decodes any byte.
std::string DecodeStoredName(std::string_view bytes);

// Code page 437 to UTF-8; every byte is a character.
std::string Cp437ToUtf8(std::string_view bytes);

// A UTF-8 name as the program's texts hold names (code page 932), for messages: a
// character that code page cannot hold becomes "?".
std::string ProgramText(std::string_view utf8);

// The last component of a name ("a/b\c.air" -> "c.air").
std::string_view BareName(std::string_view name);

} // namespace installer
