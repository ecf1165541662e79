// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/UnpackLimits.h"

#include "installer/InstallerMessages.h"
#include "installer/Source.h"

namespace installer {

// Adds to the running total before both checks, so the member that passes a limit is the one named
// in the error.
void UnpackLimits::Count(uint64_t bytes, const std::string& member)
{
    total_ += bytes;
    if (total_ > MaxUnpackedBytes)
        throw SourceError(messages::Message(RefusedTooLarge, {member}));
    // Divides rather than multiplying, so no product can overflow; the division rounds down, so a
    // 10-byte archive passes at 10,999 bytes and throws at 11,000.
    if (archiveBytes_ > 0 && total_ / MaxRatio > archiveBytes_)
        throw SourceError(messages::Message(RefusedRatio, {member}));
}

} // namespace installer
