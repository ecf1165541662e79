// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the settings file parser. Every value line that parses must
// be written back to a line that parses to the very same name, type and bytes, and that
// line must be written the same way again.

#include "platform/RegText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::RegDocument doc = platform::ParseRegText(text);
    for (const platform::RegSection& section : doc.sections) {
        for (const std::string& line : section.lines) {
            const auto value = platform::ParseRegValueLine(line);
            if (!value)
                continue;
            const std::string written = platform::FormatRegValueLine(value->first, value->second);
            const auto again = platform::ParseRegValueLine(written);
            if (!again || again->first != value->first || again->second.type != value->second.type
                || again->second.data != value->second.data
                || platform::FormatRegValueLine(again->first, again->second) != written)
                std::abort();
        }
    }
    return 0;
}
