// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One scenery area of a library: its record in the area list.

#include <cstdint>
#include <string>

class TVis;

class TScenery {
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

    TVis* Owner;             // not owned
    std::uint8_t State;
    std::uint8_t Attribute;  // no operation interprets it; written back as read
    std::string Title;       // at most 255 bytes
    std::string AreaText;    // never shown; at most 1023 bytes
};
