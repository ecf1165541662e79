// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the trash record parser and to the path escaping, in
// memory. A record that reads must write back to one that reads as the same path;
// every path without a zero byte must escape and unescape to itself.

#include "platform/TrashInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "trash record: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto info = platform::ParseTrashInfo(text)) {
        if (info->path.empty())
            Fail("a record read with an empty path");
        const auto again = platform::ParseTrashInfo(platform::FormatTrashInfo(info->path, 0));
        if (!again || again->path != info->path)
            Fail("a written record does not read back");
    }
    if (text.find('\0') == std::string_view::npos) {
        const auto decoded = platform::PercentDecodePath(platform::PercentEncodePath(text));
        if (!decoded || *decoded != text)
            Fail("an escaped path does not come back");
    }
    return 0;
}
