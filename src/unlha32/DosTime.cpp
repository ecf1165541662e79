// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/DosTime.h"

#include <cstdio>
#include <ctime>

namespace unlha {

int64_t DosTimeToUnix(uint32_t dosTime)
{
    std::tm t{};
    // The field holds seconds halved in 5 bits, so 29 gives 58 seconds.
    t.tm_sec = static_cast<int>((dosTime & 0x1F) * 2);
    t.tm_min = static_cast<int>((dosTime >> 5) & 0x3F);
    t.tm_hour = static_cast<int>((dosTime >> 11) & 0x1F);
    t.tm_mday = static_cast<int>((dosTime >> 16) & 0x1F);
    // The month field starts at 1 while tm_mon starts at 0. The year field counts from 1980 and
    // tm_year from 1900, hence the 80.
    t.tm_mon = static_cast<int>((dosTime >> 21) & 0x0F) - 1;
    t.tm_year = static_cast<int>((dosTime >> 25) & 0x7F) + 80;
    // A value of -1 lets mktime decide whether daylight saving applies to that local time.
    t.tm_isdst = -1;
    const std::time_t result = std::mktime(&t);
    // An out-of-range stamp makes mktime fail, and that failure becomes 0.
    return result == static_cast<std::time_t>(-1) ? 0 : static_cast<int64_t>(result);
}

std::string FormatLocalTime(int64_t unixTime)
{
    const auto seconds = static_cast<std::time_t>(unixTime);
    std::tm t{};
    // A time that localtime_r cannot convert gives a string of zeros instead of an error.
    if (localtime_r(&seconds, &t) == nullptr)
        return "0000-00-00 00:00:00";
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

} // namespace unlha
