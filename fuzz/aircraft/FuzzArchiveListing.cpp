// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the reader of the archiver's listing, in memory. Every
// member found has a bare name: no folder part, never empty.

#include "aircraft/ArchiveListing.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const aircraft::ListedMember& member : aircraft::ListedMembers(text)) {
        if (member.name.empty() || member.name.find_first_of("\\/\n") != std::string::npos) {
            std::fprintf(stderr, "archive listing: a member without a bare name\n");
            std::abort();
        }
    }
    return 0;
}
