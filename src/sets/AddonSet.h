// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A set: which add-ons of one simulator are awake. Aircraft and situations are named
// by their file names (matched without regard to the case of ASCII letters, as the
// simulator's folders are); a scenery area by both texts of its library record, since
// titles alone repeat. Every text is code page 932 bytes, as the files hold them.

#include <string>
#include <vector>

namespace sets {

struct SceneryKey {
    std::string areaText;
    std::string title;
    bool operator==(const SceneryKey&) const = default;
};

struct AddonSet {
    std::vector<std::string> aircraft;
    std::vector<std::string> situations;
    std::vector<SceneryKey> scenery;
    bool operator==(const AddonSet&) const = default;
};

} // namespace sets
