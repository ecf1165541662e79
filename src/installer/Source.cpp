// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/Source.h"

namespace installer {

std::string Content::Head(std::size_t limit)
{
    std::string head;
    Read([&](std::string_view chunk) {
        // Stops once `limit` bytes are held; a shorter member gives all its bytes, and a limit of
        // zero gives none.
        head.append(chunk.substr(0, limit - head.size()));
        return head.size() < limit;
    });
    return head;
}

} // namespace installer
