// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/SetText.h"

#include "platform/CodePage.h"
#include "sets/SetMessages.h"

#include <optional>

namespace sets {
namespace {

// Upper-case digits, so every escape written is "%" plus two of these; HexValue also accepts lower
// case when reading.
constexpr char Hex[] = "0123456789ABCDEF";

// Writes one byte as three characters: 0x0A becomes "%0A" and a '%' (0x25) becomes "%25", which
// DecodeField turns back into the same byte.
void AppendEscaped(std::string& out, unsigned char byte)
{
    out += '%';
    out += Hex[byte >> 4];
    out += Hex[byte & 0x0F];
}

bool NeedsEscape(unsigned char byte)
{
    // Control bytes and DEL are escaped so a field never holds a tab or line break that would
    // split it, and '%' is escaped so a literal percent is not read as an escape.
    return byte < 0x20 || byte == 0x7F || byte == '%';
}

// A text as the characters it stands for when it converts both ways unchanged, else
// byte by byte with everything beyond printable ASCII escaped.
std::string EncodeField(const std::string& bytes)
{
    std::string out;
    const std::optional<std::string> utf8 = platform::Cp932ToUtf8Exact(bytes);
    // A text counts as readable only when it converts to UTF-8 and back to the very same bytes;
    // otherwise writing it as characters would read back as different bytes.
    const bool readable = utf8 && platform::Utf8ToCp932(*utf8) == bytes;
    for (const char c : readable ? *utf8 : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // In an unreadable text every byte of 0x80 or more is escaped, so the exact bytes survive;
        // in a readable one only control bytes, DEL and '%' are.
        if (NeedsEscape(byte) || (!readable && byte >= 0x80))
            AppendEscaped(out, byte);
        else
            out += c;
    }
    return out;
}

// Well-formed UTF-8: each lead byte followed by as many continuation bytes as it
// announces (overlong forms are left to the encoder, which refuses them).
bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte's high bits, e.g. 0xE3 has top nibble 0xE, so three
        // bytes; a stray continuation byte (10xxxxxx) or 0xF8 and above gives 0.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence cut short by the end of the text fails as well.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes a field stands for; an empty reason when it is sound.
std::string DecodeField(std::string_view field, messages::Message& reason)
{
    std::string bytes;
    std::string run; // characters up to the next escape, converted together
    // flush converts the pending run to code page 932 before an escaped byte is appended, so bytes
    // keep their order; a run that is not UTF-8 or holds a character the code page lacks sets
    // reason and stops.
    auto flush = [&]() {
        if (run.empty())
            return true;
        if (!IsUtf8(run)) {
            reason = messages::Message(texts::NotUtf8);
            return false;
        }
        std::string bad;
        const std::optional<std::string> converted = platform::Utf8ToCp932(run, &bad);
        if (!converted) {
            reason = messages::Message(texts::CharacterNotInCodePage, {messages::HostText{bad}});
            return false;
        }
        bytes += *converted;
        run.clear();
        return true;
    };
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            run += field[i];
            continue;
        }
        // An escape needs two more characters: "%4" at the end of a field or "%G1" both fail with
        // BadEscape rather than being kept as text.
        const int high = i + 2 < field.size() ? HexValue(field[i + 1]) : -1;
        const int low = i + 2 < field.size() ? HexValue(field[i + 2]) : -1;
        if (high < 0 || low < 0) {
            reason = messages::Message(texts::BadEscape);
            return {};
        }
        if (!flush())
            return {};
        // The escaped byte goes in raw, past the code page check, so a byte that is no character
        // on its own is kept.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (!flush())
        return {};
    return bytes;
}

// Always yields at least one field: "a\tb" gives "a" and "b", "a" gives "a", and "a\t" gives "a"
// and an empty field, so a trailing tab counts toward the field count.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

std::string FormatSet(const AddonSet& set)
{
    // The comment lines come first, then aircraft, situation and scenery lines in that order;
    // ParseSet skips the comments and reads the rest back as the same set.
    std::string text = "# Orvik Manager set: the add-ons that are awake when it is applied; all others sleep.\n"
                       "# aircraft FILE | situation FILE | scenery AREA-TEXT TITLE, fields split by a tab.\n";
    for (const std::string& name : set.aircraft)
        text += "aircraft\t" + EncodeField(name) + "\n";
    for (const std::string& name : set.situations)
        text += "situation\t" + EncodeField(name) + "\n";
    for (const SceneryKey& area : set.scenery)
        text += "scenery\t" + EncodeField(area.areaText) + "\t" + EncodeField(area.title) + "\n";
    return text;
}

ParseResult ParseSet(std::string_view text)
{
    ParseResult result;
    int lineNumber = 0;
    // fail records the current line and returns a copy with ok still false; its set holds whatever
    // lines were read before.
    auto fail = [&](messages::Message reason) {
        result.line = lineNumber;
        result.reason = std::move(reason);
        return result;
    };
    if (text.size() > MaxSetFileBytes) {
        lineNumber = 1;
        return fail(messages::Message(texts::FileTooLarge));
    }
    std::size_t start = 0;
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // After the last line start passes text.size() and ends the loop, so a final "\n" adds no
        // empty line.
        start = end + 1;
        // Strips a CR so files with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = SplitTabs(line);
        // fields always has at least one element; an unknown first field is reported before a
        // wrong field count.
        const std::string_view kind = fields.front();
        const std::size_t wanted = kind == "scenery" ? 3 : 2;
        if (kind != "aircraft" && kind != "situation" && kind != "scenery")
            return fail(messages::Message(texts::UnknownKind, {messages::HostText{std::string(kind)}}));
        if (fields.size() != wanted)
            return fail(messages::Message(kind == "aircraft"    ? texts::AircraftNeedsOneField
                                          : kind == "situation" ? texts::SituationNeedsOneField
                                                                : texts::SceneryNeedsTwoFields));
        std::vector<std::string> decoded;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            messages::Message reason;
            decoded.push_back(DecodeField(fields[i], reason));
            if (!reason.Empty())
                return fail(reason);
        }
        // Only aircraft and situations must name a file; a scenery line may have an empty area
        // text or title.
        if (kind != "scenery" && decoded[0].empty())
            return fail(messages::Message(kind == "aircraft" ? texts::AircraftWithoutFile : texts::SituationWithoutFile));
        if (kind == "aircraft")
            result.set.aircraft.push_back(std::move(decoded[0]));
        else if (kind == "situation")
            result.set.situations.push_back(std::move(decoded[0]));
        else
            result.set.scenery.push_back({std::move(decoded[0]), std::move(decoded[1])});
    }
    // ok is set only when every line has been read.
    result.ok = true;
    return result;
}

} // namespace sets
