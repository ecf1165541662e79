// SPDX-License-Identifier: GPL-2.0-or-later
#include "TrashInfo.h"

#include "AsciiText.h"

namespace platform {
namespace {

bool StaysAsIs(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // The view built from the literal ends before its terminating zero, so a zero byte is not
    // found here and is escaped as "%00" like any other byte outside the set.
    return std::string_view("/-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

// Only spaces and tabs are trimmed; ParseTrashInfo removes a trailing "\r" before calling this.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string PercentEncodePath(std::string_view bytes)
{
    // Each escaped byte is indexed by its two halves: 0xE3 gives "%E3", a space (0x20) gives
    // "%20".
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    // This is a lower bound only, since each escaped byte takes three characters.
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (StaysAsIs(byte)) {
            text.push_back(c);
        } else {
            text.push_back('%');
            text.push_back(Hex[byte >> 4]);
            text.push_back(Hex[byte & 0x0F]);
        }
    }
    return text;
}

std::optional<std::string> PercentDecodePath(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A raw zero byte would cut the path short wherever it is used as a name.
        if (text[i] == '\0')
            return std::nullopt;
        if (text[i] != '%') {
            bytes.push_back(text[i]);
            continue;
        }
        // At least two characters must follow the "%": in "a%2" (size 3) i is 1, i + 2 is 3, and
        // the text is rejected.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = detail::HexDigitValue(text[i + 1]);
        const int low = detail::HexDigitValue(text[i + 2]);
        // A negative digit value marks a character that is not hex, and "%00" is refused so no
        // zero byte can enter the decoded path.
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        // For example, "%2F" gives 2 * 16 + 15 = 47, which is "/".
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return bytes;
}

std::string FormatTrashInfo(std::string_view path, std::time_t deletedAt)
{
    std::tm local {};
    // The record's date is local time, so the conversion uses the local zone rather than UTC.
    localtime_r(&deletedAt, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + PercentEncodePath(path) + "\nDeletionDate=" + date + "\n";
}

std::optional<TrashInfo> ParseTrashInfo(std::string_view text)
{
    TrashInfo info;
    // This is true only inside a "[Trash Info]" header, so keys in any later group are skipped
    // until that header appears again.
    bool inGroup = false;
    bool havePath = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without "\n" (npos) consumes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // The match is exact after trimming, so "[trash info]" does not count as the group.
            inGroup = line == "[Trash Info]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        // Only the first Path is used, and later ones are ignored. A DeletionDate is taken while
        // none has been stored, so one with an empty value lets a later one through.
        if (key == "Path" && !havePath) {
            auto path = PercentDecodePath(value);
            // A Path that is empty or badly escaped rejects the whole record, even when a valid
            // Path follows it.
            if (!path || path->empty())
                return std::nullopt;
            info.path = std::move(*path);
            havePath = true;
        } else if (key == "DeletionDate" && info.deletionDate.empty()) {
            info.deletionDate = std::string(value);
        }
    }
    if (!havePath)
        return std::nullopt;
    return info;
}

} // namespace platform
