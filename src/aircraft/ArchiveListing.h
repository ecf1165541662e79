// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The members in the archiver's listing ("l"). A member line ends with six
// fields: original size, packed size, method ("-lh5-"), date, time and CRC-16 in
// hexadecimal; what comes before them is the stored name, which may hold spaces.
// Lines that do not end that way (the heading, rules, totals) are not members.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aircraft {

struct ListedMember {
    std::string name;      // bare name, stored folders removed
    uint64_t size = 0;     // original size in bytes
    uint16_t crc = 0;      // CRC-16 of the original bytes, as the member's header holds it
    std::string stored;    // the name with its stored folders ("\\" between them)
};

// The members listed, in listing order.
std::vector<ListedMember> ListedMembers(std::string_view listing);

} // namespace aircraft
