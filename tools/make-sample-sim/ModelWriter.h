// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes a made-up 3-D model (".mdl"): a lofted fuselage and a wing as 16-bit vertex
// coordinates, quad faces and a draw-command stream. Only its size and its mix of
// order and noise matter: tens of KiB that an archiver can shrink, but not to nothing.

#include <string>
#include <string_view>

namespace samplesim {

class ModelWriter {
public:
    // `stations` (8 to 200) sets the fuselage's detail and so the file's size:
    // about 500 bytes per station.
    static std::string Build(int stations, std::string_view seed);
};

} // namespace samplesim
