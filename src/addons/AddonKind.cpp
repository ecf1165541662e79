// SPDX-License-Identifier: GPL-2.0-or-later
#include "addons/AddonKind.h"

#include "platform/CodePage.h"

namespace addons {

std::vector<Listed> AddonKind::Find(const std::string& name) const
{
    // Both sides pass through AnsiUpperCase, so "cessna.air" finds an entry whose file is
    // "CESSNA.AIR"; titles get no such treatment and must match byte for byte.
    const std::string upper = platform::AnsiUpperCase(name);
    std::vector<Listed> byFile;
    std::vector<Listed> byTitle;
    for (Listed& entry : List()) {
        if (platform::AnsiUpperCase(entry.file) == upper)
            byFile.push_back(entry);
        else if (entry.title == name)
            byTitle.push_back(std::move(entry));
    }
    // A file-name match wins outright: titles count only when no file name matched.
    return byFile.empty() ? byTitle : byFile;
}

} // namespace addons
