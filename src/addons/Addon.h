// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What every add-on entry is, whatever its kind (an aircraft, a situation, a scenery
// area): what a row of a page's list points at. Each kind owns its entries.

#include <string>

namespace addons {

class Addon {
public:
    virtual ~Addon() = default;

    // The title a list shows: code page 932 bytes as the file holds them.
    virtual const std::string& ShownTitle() const = 0;

protected:
    Addon() = default;
    Addon(const Addon&) = default;
    Addon(Addon&&) = default;
    Addon& operator=(const Addon&) = default;
    Addon& operator=(Addon&&) = default;
};

} // namespace addons
