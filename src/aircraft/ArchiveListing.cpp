// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/ArchiveListing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace aircraft {
namespace {

bool IsBlank(char c)
{
    // '\r' counts as blank, so the carriage return of a CRLF line end is trimmed like a space.
    return c == ' ' || c == '\t' || c == '\r';
}

bool AllDigits(std::string_view text)
{
    // An empty field is not a number.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool AllHexDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// "dddd-dd-dd" or "dd:dd:dd" style: digits with the separator at the given places.
bool IsDigitsWith(std::string_view text, std::string_view shape)
{
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '9' in the shape stands for any digit and every other character must match exactly:
        // "12:05:09" fits "99:99:99", "12.05.09" does not.
        const bool digitWanted = shape[i] == '9';
        if (digitWanted ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i])
            return false;
    }
    return true;
}

bool IsMethod(std::string_view text)
{
    // Any five characters between dashes pass, such as "-lh5-".
    return text.size() == 5 && text.front() == '-' && text.back() == '-';
}

// Splits the last `count` blank-separated fields off the end of `line`; what is left
// (trailing blanks removed) stays in `line`.
template <std::size_t count>
bool SplitTrailingFields(std::string_view& line, std::array<std::string_view, count>& fields)
{
    // Fields are filled from the last backward; a line with fewer fields than `count` leaves an
    // empty field and is rejected.
    for (std::size_t i = count; i-- > 0;) {
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        const std::size_t start = line.find_last_of(" \t");
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        fields[i] = line.substr(from);
        if (fields[i].empty())
            return false;
        line = line.substr(0, from);
    }
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return true;
}

std::string_view BareName(std::string_view stored)
{
    const std::size_t slash = stored.find_last_of("\\/");
    return slash == std::string_view::npos ? stored : stored.substr(slash + 1);
}

} // namespace

std::vector<ListedMember> ListedMembers(std::string_view listing)
{
    std::vector<ListedMember> members;
    while (!listing.empty()) {
        const std::size_t end = listing.find('\n');
        std::string_view line = listing.substr(0, end);
        // A last line without '\n' is still read.
        listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);

        std::array<std::string_view, 6> fields;
        if (!SplitTrailingFields(line, fields))
            continue;
        const auto& [original, packed, method, date, time, crc] = fields;
        // At most 19 digits keeps the size within uint64_t for stoull (20 digits could pass 2^64),
        // and at most 4 hex digits keeps the CRC within uint16_t.
        if (!AllDigits(original) || !AllDigits(packed) || !IsMethod(method)
            || !IsDigitsWith(date, "9999-99-99") || !IsDigitsWith(time, "99:99:99") || crc.size() > 4
            || !AllHexDigits(crc) || original.size() > 19)
            continue;
        // What is left before the six fields, without leading blanks, is the stored name.
        while (!line.empty() && IsBlank(line.front()))
            line.remove_prefix(1);
        const std::string_view name = BareName(line);
        // A stored name ending in a separator has an empty bare name and is skipped.
        if (!name.empty()) {
            members.push_back({std::string(name), std::stoull(std::string(original)),
                               static_cast<uint16_t>(std::stoul(std::string(crc), nullptr, 16)), std::string(line)});
        }
    }
    return members;
}

} // namespace aircraft
