// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/MemberCopy.h"

#include "platform/Crc16.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"

namespace aircraft {

bool IsCopyOfMember(const std::string& winPath, const ListedMember& member)
{
    try {
        // The size is compared first, so a file of a different length is never read in full for
        // its CRC-16.
        if (platform::FileSize(winPath) != member.size)
            return false;
        return platform::Crc16::Of(platform::ReadFileBytes(winPath)) == member.crc;
    } catch (const platform::PlatformError&) {
        // This catch covers a failure at either step, the size query or the read.
        return false;
    }
}

} // namespace aircraft
