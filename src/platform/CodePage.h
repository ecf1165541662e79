// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Code page 932 (Shift-JIS) texts. The program's texts are the files' bytes; only
// the user interface decodes them for display and encodes edited text back.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Decodes code page 932 bytes to UTF-8. ASCII is unchanged; a byte sequence that is
// no valid character gives U+FFFD. Never fails.
std::string Cp932ToUtf8(std::string_view bytes);

// Decodes code page 932 bytes to UTF-8 only when every byte sequence is a valid
// character; nothing otherwise (for names, where a replacement would name another file).
std::optional<std::string> Cp932ToUtf8Exact(std::string_view bytes);

// Encodes UTF-8 to code page 932. Returns nothing when a character cannot be held
// (or the input is no valid UTF-8); `badCharacter` then receives that character.
std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::string* badCharacter = nullptr);

// Upper-cases the ASCII letters of a code page 932 text and leaves the bytes of
// double-byte characters alone (as the ANSI upper-casing of a Japanese system does).
std::string AnsiUpperCase(std::string_view bytes);

// True when the byte starts a double-byte character in code page 932. Inline: the
// folder search asks it of every byte of every name.
inline bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The last character of a code page 932 text when it is a single byte, else '\0' (an
// empty text, or one ending in a double-byte character, whose trail byte may be 0x5C
// and must not pass for "\").
char LastSingleByteCharacter(std::string_view text);

} // namespace platform
