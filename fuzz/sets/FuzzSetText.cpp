// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the set file parser, in memory. A text that reads must
// write back to a text that reads as the same set, and writing that again must give
// the very same text.

#include "sets/SetText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sets::ParseResult parsed = sets::ParseSet(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        if (parsed.line < 1 || parsed.reason.Empty()) {
            std::fprintf(stderr, "set text: a damaged text names no line or reason\n");
            std::abort();
        }
        return 0;
    }
    const std::string written = sets::FormatSet(parsed.set);
    const sets::ParseResult again = sets::ParseSet(written);
    if (!again.ok || !(again.set == parsed.set)) {
        std::fprintf(stderr, "set text: the written set does not read back (%s)\n", messages::English(again.reason).c_str());
        std::abort();
    }
    if (sets::FormatSet(again.set) != written) {
        std::fprintf(stderr, "set text: writing the set again changed the text\n");
        std::abort();
    }
    return 0;
}
