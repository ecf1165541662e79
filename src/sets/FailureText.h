// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a step on one add-on did not come through, in words for a report that names the
// add-on beside it (the set runs and the command line).

#include "aircraft/TAircraft.h"
#include "situations/SituationCatalogue.h"

#include <string>

namespace sets {

std::string AircraftFailure(const aircraft::TAircraft& entry, aircraft::TransferResult result, bool waking);
std::string SituationFailure(const situations::TSituation& entry, situations::MoveResult result, bool waking);

} // namespace sets
