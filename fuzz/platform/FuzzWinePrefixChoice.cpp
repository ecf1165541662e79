// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the reader of the remembered Wine prefix, in memory. A
// prefix read must be absolute, and remembering it must write a text that reads back
// as the same prefix.

#include "platform/WinePrefixChoice.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto prefix = platform::ParseRememberedPrefix(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!prefix)
        return 0;
    const auto again = platform::ParseRememberedPrefix(platform::RememberedPrefixText(*prefix));
    if (!prefix->is_absolute() || !again || *again != *prefix) {
        std::fprintf(stderr, "remembered prefix: the prefix read does not write back\n");
        std::abort();
    }
    return 0;
}
