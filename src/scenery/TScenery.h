// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One scenery area of a library: its record in the area list.

#include "addons/Addon.h"

#include <cstdint>
#include <string>

namespace scenery {

class TVis;

class TScenery final : public addons::Addon {
public:
    // State 3 is the simulator's own default scenery; 0 is sleeping; any other value is
    // available. The texts are the record's bytes (code page 932), without their zero.
    TScenery(TVis* owner, std::string title, std::string areaText, std::uint8_t state,
             std::uint8_t attribute);

    TScenery(const TScenery&) = delete;
    TScenery& operator=(const TScenery&) = delete;

    // Both mark the owner modified and cannot fail. Waking writes 1, so an area that
    // was default scenery loses that mark once it has slept.
    void Sleep();
    void Wake();

    int GetState() const { return State; }
    // The simulator's own scenery: a set never puts it to sleep, and the pages and the
    // command line ask before they do.
    bool IsDefault() const { return State == DefaultState; }

    static constexpr std::uint8_t DefaultState = 3;

    const std::string& ShownTitle() const override { return Title; }

    TVis* Owner;             // not owned
    std::uint8_t State;
    std::uint8_t Attribute;  // no operation interprets it; written back as read
    std::string Title;       // at most 255 bytes
    std::string AreaText;    // never shown; at most 1023 bytes
};

} // namespace scenery
