// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The add-ons of the simulator in use as the models hold them, filled by whoever owns
// the models (a page, the command line). Sets read and change them only through the
// kinds' own operations (addons::AddonKind), never asking which kind they hold.

#include "aircraft/AircraftKind.h"
#include "scenery/SceneryKind.h"
#include "situations/SituationKind.h"

#include <array>

namespace sets {

class Addons {
public:
    Addons(aircraft::AircraftCatalogue& aircraftModel, situations::SituationCatalogue& situationModel,
           scenery::TVis& library)
        : aircraft(aircraftModel), situations(situationModel), scenery(library), aircraftKind_(aircraftModel),
          situationKind_(situationModel), sceneryKind_(library)
    {
    }

    // Every kind, in the order lists and reports show them.
    std::array<addons::AddonKind*, 3> Kinds() const { return {&aircraftKind_, &situationKind_, &sceneryKind_}; }
    // Every kind, in the order a set's run takes them: the library's changes first
    // (they are in memory and cannot fail, so a failure among the files later still
    // finds them saved), then the situations, then the aircraft.
    std::array<addons::AddonKind*, 3> RunOrder() const { return {&sceneryKind_, &situationKind_, &aircraftKind_}; }

    aircraft::AircraftCatalogue& aircraft;
    situations::SituationCatalogue& situations;
    scenery::TVis& scenery; // the library in use; not Loaded when it could not be read

private:
    // The kinds only refer to the models above; a const Addons still changes them.
    mutable aircraft::AircraftKind aircraftKind_;
    mutable situations::SituationKind situationKind_;
    mutable scenery::SceneryKind sceneryKind_;
};

} // namespace sets
