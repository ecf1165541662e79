// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The MS-DOS date and time of level-0 and level-1 headers: local time, two-second steps.

#include <cstdint>
#include <string>

namespace unlha {

// Seconds since 1970-01-01 UTC for an MS-DOS stamp read as local time.
int64_t DosTimeToUnix(uint32_t dosTime);

// "YYYY-MM-DD hh:mm:ss" in local time.
std::string FormatLocalTime(int64_t unixTime);

} // namespace unlha
