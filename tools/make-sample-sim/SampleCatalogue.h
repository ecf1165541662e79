// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the sample simulator holds: every title, panel and area is made up here.
// Titles are code page 932 bytes, as the simulators store them.

#include "PanelSetWriter.h"
#include "VisWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace samplesim {

struct SampleAircraft {
    std::string name;                     // base name of .air, .mdl, .?af (and .lzh)
    std::string title;
    char panelChar = 0;                   // FS95 (record layout) only
    uint8_t titleShift = 0;               // FS 5.1 only: b of the title field at 48 + b
    std::size_t fs5Size = 0;              // FS 5.1 only: file size, 5000 or more
    int modelStations = 48;               // model detail, about 500 bytes each
    std::vector<std::string> textureExtensions;
    uint8_t colour = 0x40;                // base palette index of the textures
    bool sleeping = false;
};

struct SampleSituation {
    std::string fileName;
    std::string title;
    bool sleeping = false;
};

struct SampleSimulator {
    std::string label;          // for the summary
    std::string folder;         // below drive_c: "FSFW"
    std::string garage;         // below the simulator folder: "Garage"
    bool fs5Layout = false;
    std::vector<SampleAircraft> aircraft;
    std::vector<SampleSituation> situations;
};

class SampleCatalogue {
public:
    static SampleSimulator Fs95();
    static SampleSimulator Fs5();
    static VisWriter Fs95Scenery();
    static PanelSetWriter Fs95PanelSet();
    // Panel files in "panels": every panel name of the set, and one no entry uses.
    static std::vector<std::string> Fs95PanelFiles();
};

} // namespace samplesim
