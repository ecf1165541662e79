// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The member names in the archiver's listing ("l"). A member line ends with six
// fields: original size, packed size, method ("-lh5-"), date, time and CRC-16 in
// hexadecimal; what comes before them is the stored name, which may hold spaces.
// Lines that do not end that way (the heading, rules, totals) are not members.

#include <string>
#include <string_view>
#include <vector>

namespace aircraft {

// The bare names (stored folders removed) of the members listed, in listing order.
std::vector<std::string> ListedMemberNames(std::string_view listing);

} // namespace aircraft
