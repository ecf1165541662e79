// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/MemberName.h"

#include "unlha32/Methods.h"

#include "platform/CodePage.h"

namespace unlha {

std::string BareName(std::string_view storedPath)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < storedPath.size(); ++i) {
        const auto c = static_cast<unsigned char>(storedPath[i]);
        // A lead byte with a byte after it takes that byte along unexamined, so a trailing 0x5C of
        // a double-byte character is no separator.
        if (platform::IsLeadByte(c) && i + 1 < storedPath.size()) {
            ++i;
            continue;
        }
        if (c == '\\' || c == '/' || c == ':')
            start = i + 1;
    }
    // For "a\b/c.txt" this gives "c.txt"; a path ending in a separator gives an empty string.
    return std::string(storedPath.substr(start));
}

bool IsValidFileName(std::string_view name)
{
    // "." and ".." hold no forbidden character, so they are rejected before the scan.
    if (name.empty() || name == "." || name == "..")
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (platform::IsLeadByte(c) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

bool IsFolderEntry(const MemberHeader& header)
{
    if (IsFolderMethod(header.method))
        return true;
    // An empty name after the last separator, with no data, marks a folder stored as -lh0-.
    return header.method == "-lh0-" && header.originalSize == 0 && header.packedSize == 0 &&
           BareName(header.path).empty();
}

} // namespace unlha
