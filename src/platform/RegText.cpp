// SPDX-License-Identifier: GPL-2.0-or-later
#include "RegText.h"

#include "AsciiText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

// Trims '\r' as well, so a line ended by "\r\n" reads the same as one ended by "\n"; TrimLeft
// keeps a leading '\r'.
std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// Where the quoted text (\\ and \" escapes) that `s` starts with ends, past its closing
// quote; npos when it is cut short or holds another escape.
size_t QuotedEnd(std::string_view s)
{
    // Example: for `"a\"b"=x` the escape at 2 skips the quote at 3, and the closing quote at 5
    // gives 6.
    if (s.empty() || s[0] != '"')
        return std::string_view::npos;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '"')
            return i + 1;
        if (s[i] == '\\') {
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"'))
                return std::string_view::npos;
            ++i;
        }
    }
    return std::string_view::npos;
}

// The quoted text that `s` starts with, its escapes undone; advances past the closing quote.
std::optional<std::string> ParseQuoted(std::string_view& s)
{
    const size_t end = QuotedEnd(s);
    if (end == std::string_view::npos)
        return std::nullopt;
    // Drops both quotes; every backslash left inside was checked by QuotedEnd to have a following
    // character, so escape + 1 is in range below.
    std::string_view inside = s.substr(1, end - 2);
    std::string text;
    text.reserve(inside.size());
    for (size_t escape; (escape = inside.find('\\')) != std::string_view::npos;) {
        text.append(inside.substr(0, escape));
        text += inside[escape + 1];
        inside.remove_prefix(escape + 2);
    }
    text.append(inside);
    s.remove_prefix(end);
    return text;
}

std::optional<uint32_t> ParseHexNumber(std::string_view s, size_t maxDigits)
{
    // The digit cap keeps the value in 32 bits: 8 digits for a number, 2 for a byte. Example: "2a"
    // gives 0x2a, 42.
    if (s.empty() || s.size() > maxDigits)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : s) {
        const int digit = detail::HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

// "aa,bb,cc" (possibly empty), spaces around the bytes allowed.
std::optional<std::string> ParseHexBytes(std::string_view s)
{
    std::string bytes;
    // Example: " 01 , ff " gives the bytes 0x01 0xff; "01,,02" or a trailing comma fails, since an
    // empty piece has no digits.
    s = TrimLeft(TrimRight(s));
    if (s.empty())
        return bytes;
    for (;;) {
        const size_t comma = s.find(',');
        auto byte = ParseHexNumber(TrimLeft(TrimRight(s.substr(0, comma))), 2);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
        if (comma == std::string_view::npos)
            return bytes;
        s.remove_prefix(comma + 1);
    }
}

std::string Quote(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t escape; (escape = text.find_first_of("\\\"")) != std::string_view::npos;) {
        out.append(text.substr(0, escape));
        out += '\\';
        out += text[escape];
        text.remove_prefix(escape + 1);
    }
    out.append(text);
    out += '"';
    return out;
}

// Two lower-case digits per byte, commas between, all on one line; no bytes give an empty string.
// Example: 0x01 0xff gives "01,ff".
std::string HexBytes(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i)
            out += ',';
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

// Where the value of a value line starts (after `"name"=`), or npos.
size_t ValueStart(std::string_view line)
{
    std::string_view rest = line;
    if (!rest.empty() && rest[0] == '@') {
        rest.remove_prefix(1);
    } else {
        const size_t nameEnd = QuotedEnd(rest);
        if (nameEnd == std::string_view::npos)
            return std::string_view::npos;
        rest.remove_prefix(nameEnd);
    }
    rest = TrimLeft(rest);
    if (rest.empty() || rest[0] != '=')
        return std::string_view::npos;
    return line.size() - rest.size() + 1;
}

// Only a hex value continues: a string value such as "a"="b\\" also ends in a backslash but stays
// on one line.
bool ContinuesOnNextLine(std::string_view line)
{
    const size_t start = ValueStart(line);
    return start != std::string_view::npos && TrimLeft(line.substr(start)).substr(0, 3) == "hex"
        && !line.empty() && line.back() == '\\';
}

} // namespace

// Lines that do not parse are skipped here but stay in `lines` until SetValues rewrites the
// section.
RegValues RegSection::Values() const
{
    RegValues values;
    for (const std::string& line : lines)
        if (auto value = ParseRegValueLine(line))
            values.push_back(std::move(*value));
    return values;
}

RegSection* RegDocument::Find(std::string_view keyPath)
{
    // One search serves both forms; the section found belongs to this non-const document.
    return const_cast<RegSection*>(std::as_const(*this).Find(keyPath));
}

const RegSection* RegDocument::Find(std::string_view keyPath) const
{
    // When a key appears twice, the first section wins and the later one is never read or changed.
    for (const RegSection& section : sections)
        if (detail::EqualsIgnoringAsciiCase(section.keyPath, keyPath))
            return &section;
    return nullptr;
}

RegValues RegDocument::SetValues(std::string_view keyPath, const RegValues& values)
{
    RegSection* section = Find(keyPath);
    if (!section) {
        sections.push_back({std::string(keyPath), {}});
        section = &sections.back();
    }
    // The section is rebuilt from what parses, which is how damaged lines get dropped at the clear
    // below.
    RegValues merged = section->Values();
    for (const auto& item : values) {
        // Only the first value of a name is replaced; a later duplicate in the file stays. A
        // replaced value keeps the file's spelling: "A" set as "a" is still written "A".
        auto it = std::find_if(merged.begin(), merged.end(), [&](const auto& v) {
            return detail::EqualsIgnoringAsciiCase(v.first, item.first);
        });
        if (it != merged.end())
            it->second = item.second;
        else
            merged.push_back(item);
    }
    section->lines.clear();
    for (const auto& [name, value] : merged)
        section->lines.push_back(FormatRegValueLine(name, value));
    return merged;
}

std::string RegDocument::Format() const
{
    // Lines end in "\n" only, and a blank line goes before each section.
    std::string text = "REGEDIT4\n";
    for (const RegSection& section : sections) {
        text += "\n[";
        text += section.keyPath;
        text += "]\n";
        for (const std::string& line : section.lines) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

// Lines before the first header and blank lines are dropped, as current is null or the line empty.
RegDocument ParseRegText(std::string_view text)
{
    RegDocument doc;
    RegSection* current = nullptr;
    std::string pending; // a hex value that goes on over the next line
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = TrimRight(text.substr(0, end));
        // A last line without "\n" is read as well, and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A header must start at the first column, as only the right end is trimmed.
        const bool header = line.size() >= 2 && line.front() == '[' && line.back() == ']';
        if (header)
            pending.clear(); // cut short (see below)
        if (!pending.empty()) {
            // pending was trimmed on the right, so its last character is the backslash.
            pending.pop_back(); // the "\"
            pending += TrimLeft(line);
            if (!ContinuesOnNextLine(pending)) {
                // Its end trimmed as a line's is. A value that then ends in "\" is
                // damaged, and written back it would take in the line after it: it is
                // dropped, as one cut short is.
                pending.erase(TrimRight(pending).size());
                // current cannot be null here: pending is only set once a section is open.
                if (!ContinuesOnNextLine(pending))
                    current->lines.push_back(std::move(pending));
                pending.clear();
            }
            continue;
        }
        if (header) {
            // The key path is kept as written, spaces inside the brackets included.
            doc.sections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            current = &doc.sections.back();
        } else if (current && !TrimLeft(line).empty()) {
            if (ContinuesOnNextLine(line))
                pending = line;
            else
                current->lines.emplace_back(line);
        }
    }
    // A value cut short by the next key or the end of the text is dropped: it would not
    // parse, and written back with its "\" it would take in the line written after it.
    return doc;
}

// The default value "@" gives an empty name.
std::optional<std::pair<std::string, RegValue>> ParseRegValueLine(std::string_view line)
{
    std::string name;
    std::string_view rest = TrimLeft(TrimRight(line));
    if (!rest.empty() && rest[0] == '@') {
        rest.remove_prefix(1);
    } else {
        auto quoted = ParseQuoted(rest);
        if (!quoted)
            return std::nullopt;
        name = std::move(*quoted);
    }
    rest = TrimLeft(rest);
    if (rest.empty() || rest[0] != '=')
        return std::nullopt;
    rest = TrimLeft(rest.substr(1));

    RegValue value;
    if (!rest.empty() && rest[0] == '"') {
        auto text = ParseQuoted(rest);
        if (!text || !TrimLeft(rest).empty())
            return std::nullopt;
        value.type = RegSz;
        value.data = std::move(*text);
    } else if (rest.substr(0, 6) == "dword:") {
        // regedit always writes eight digits; fewer is a line cut short.
        auto number = rest.size() == 14 ? ParseHexNumber(rest.substr(6), 8) : std::nullopt;
        if (!number)
            return std::nullopt;
        value.type = RegDword;
        for (int i = 0; i < 4; ++i)
            value.data += static_cast<char>(*number >> (8 * i) & 0xFF);
    } else if (rest.substr(0, 4) == "hex:" || rest.substr(0, 4) == "hex(") {
        value.type = RegBinary;
        // Leaves ":" for plain hex, or "(" and the type number.
        rest.remove_prefix(3);
        if (rest[0] == '(') {
            const size_t close = rest.find(')');
            if (close == std::string_view::npos)
                return std::nullopt;
            // Example: hex(7) gives type 7; "hex()" has no digits and fails.
            auto type = ParseHexNumber(rest.substr(1, close - 1), 8);
            if (!type)
                return std::nullopt;
            value.type = *type;
            rest.remove_prefix(close + 1);
        }
        if (rest.empty() || rest[0] != ':')
            return std::nullopt;
        auto bytes = ParseHexBytes(rest.substr(1));
        if (!bytes)
            return std::nullopt;
        value.data = std::move(*bytes);
        // Strings in the hex form hold their terminating zero.
        if ((value.type == RegSz || value.type == RegExpandSz) && !value.data.empty() && value.data.back() == '\0')
            value.data.pop_back();
    } else {
        // Any other form, such as a deletion "=-", counts as a damaged line.
        return std::nullopt;
    }
    return std::make_pair(std::move(name), std::move(value));
}

// The default value goes out as `""=`, not `@=`; read back, it is the same empty name.
std::string FormatRegValueLine(const std::string& name, const RegValue& value)
{
    std::string line = Quote(name) + "=";
    // The length 3 is needed so the zero byte is one of the characters searched for.
    const bool plainString = value.type == RegSz && value.data.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
    if (plainString)
        return line + Quote(value.data);
    // A dword of any size but 4 falls through to the hex(n) form below.
    if (value.type == RegDword && value.data.size() == 4) {
        uint32_t number = 0;
        for (int i = 3; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(value.data[static_cast<size_t>(i)]);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "dword:%08x", number);
        return line + buffer;
    }
    std::string data = value.data;
    // The zero added here is the one ParseRegValueLine removes, so such a string reads back
    // unchanged. Example: RegSz "a\nb" becomes the bytes 61,0a,62,00.
    if (value.type == RegSz || value.type == RegExpandSz)
        data += '\0';
    if (value.type == RegBinary)
        return line + "hex:" + HexBytes(data);
    // 24 holds the longest form, "hex(ffffffff):", with its terminating zero.
    char type[24];
    std::snprintf(type, sizeof type, "hex(%x):", value.type);
    return line + type + HexBytes(data);
}

} // namespace platform
