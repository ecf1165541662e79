// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The add-ons of the simulator in use as the models hold them, filled by whoever owns
// the models (a page, the command line). Sets read and change them only through the
// models' own operations.

#include "aircraft/AircraftCatalogue.h"
#include "situations/SituationCatalogue.h"

namespace scenery {
class TVis;
}

namespace sets {

struct Addons {
    aircraft::AircraftCatalogue& aircraft;
    situations::SituationCatalogue& situations;
    scenery::TVis& scenery; // the library in use; not Loaded when it could not be read
};

} // namespace sets
