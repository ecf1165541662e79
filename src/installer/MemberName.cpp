// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/MemberName.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace installer {
namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Windows cuts trailing dots and blanks off a name, so ". ." and ".. " are ".." too.
bool LeadsUp(std::string_view component)
{
    // At least two dots are needed: "." and ". " are the folder itself, while "...", ". ." and "..
    // " all count as "..".
    const auto dots = std::count(component.begin(), component.end(), '.');
    return dots >= 2 && std::all_of(component.begin(), component.end(), [](char c) { return c == '.' || c == ' '; });
}

// "NUL", "nul.txt" and "Com1 .air" all open the device on Windows: the part before the
// first dot, blanks at its end cut, is what counts.
bool NamesDevice(std::string_view component)
{
    // The stem is cut at the first dot: "nul.txt" gives "nul", and "Com1 .air" gives "Com1 ",
    // which the loop trims to "Com1".
    std::string_view stem = component.substr(0, component.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    const std::string upper = Upper(stem);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL")
        return true;
    // COM0 and LPT0 don't match: the fourth character must be a digit from 1 to 9.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1'
        && upper[3] <= '9';
}

bool ValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        uint32_t minimum = 0;
        if (lead < 0x80)
            length = 1;
        else if ((lead & 0xE0) == 0xC0)
            length = 2, minimum = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            length = 3, minimum = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            length = 4, minimum = 0x10000;
        else
            return false;
        if (i + length > bytes.size())
            return false;
        // The mask keeps the payload bits of the lead byte: 0x1F for 2 bytes, 0x0F for 3 and 0x07
        // for 4.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // For example, C0 80 decodes to 0, which is below the two-byte minimum of 0x80, so it is
        // refused as overlong. Surrogates and values above U+10FFFF fail too.
        if (length > 1 && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        i += length;
    }
    return true;
}

// Writes at most three bytes. Its only caller passes a byte under 0x80 or a Cp437High value, and
// all of those are below 0x10000.
void AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Bytes 0x80 to 0xFF of code page 437.
constexpr std::array<uint16_t, 128> Cp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

} // namespace

NameCheck CheckMemberName(std::string_view name)
{
    // Because of this order, "/a/.." is Absolute and "C:.." is DriveLetter before any component is
    // looked at.
    if (!name.empty() && IsSeparator(name.front()))
        return {NameProblem::Absolute, {}};
    if (name.find(':') != std::string_view::npos)
        return {NameProblem::DriveLetter, {}};
    NameCheck found;
    std::size_t start = 0;
    // `<=` makes the loop visit the empty component after a trailing separator, and visit an empty
    // name once. `start` ends at size()+1.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end]))
            ++end;
        const std::string_view component = name.substr(start, end - start);
        // A ".." returns at once, even after a device name was found, so ParentFolder outranks
        // DeviceName.
        if (LeadsUp(component))
            return {NameProblem::ParentFolder, {}};
        // Only the first device component is kept. The scan goes on so that a later ".." still
        // wins.
        if (found.problem == NameProblem::None && NamesDevice(component))
            found = {NameProblem::DeviceName, std::string(component)};
        start = end + 1;
    }
    return found;
}

std::string DecodeStoredName(std::string_view bytes)
{
    // ASCII is valid UTF-8, so it stays as it is. Code page 437 comes last because every byte
    // decodes there.
    if (ValidUtf8(bytes))
        return std::string(bytes);
    if (auto japanese = platform::Cp932ToUtf8Exact(bytes))
        return *japanese;
    return Cp437ToUtf8(bytes);
}

std::string Cp437ToUtf8(std::string_view bytes)
{
    std::string out;
    // High bytes take two or three UTF-8 bytes each, so twice the size is a first guess, not a
    // bound.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x80 reads Cp437High[0] and 0x81 reads index 1.
        AppendUtf8(out, byte < 0x80 ? byte : Cp437High[byte - 0x80]);
    }
    return out;
}

std::string ProgramText(std::string_view utf8)
{
    // The whole name is converted first. Only when that fails is each character tried on its own.
    if (auto whole = platform::Utf8ToCp932(utf8))
        return *whole;
    std::string text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t length = 1;
        // A character is its lead byte plus the 10xxxxxx bytes after it, e.g. length 3 for a
        // three-byte character.
        while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        const auto one = platform::Utf8ToCp932(utf8.substr(i, length));
        // One character that code page 932 can't hold becomes "?" without losing the rest of the
        // name.
        text += one ? *one : std::string("?");
        i += length;
    }
    return text;
}

std::string_view BareName(std::string_view name)
{
    // Both separators count, as in CheckMemberName. A name that ends in a separator gives an empty
    // view.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

} // namespace installer
