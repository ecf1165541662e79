// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Carrying out a set's plan through the models' own operations: scenery areas change
// state in the library, situations and aircraft move with the guarantees of the
// pages' buttons. One step per add-on; the run stops at the first failure or at a
// Cancel after the add-on in hand. Whatever state changes the library took are then
// saved (with its backup), so the file and the folders agree when the run ends.

#include "fileops/BatchProgress.h"
#include "messages/Message.h"
#include "sets/Addons.h"
#include "sets/SetPlan.h"

#include <cstddef>
#include <string>

namespace sets {

struct ApplyOutcome {
    std::size_t done = 0;      // steps that came through
    std::size_t steps = 0;     // steps the plan held
    bool cancelled = false;    // stopped by a Cancel; the steps done stay done
    std::string failedAddon;   // the add-on that failed (code page 932), when one did
    messages::Message failure; // why, naming the file where there is one; empty when none failed
    bool sceneryChanged = false; // a kind wrote what the run changed in memory (the library was saved)
    bool Complete() const { return done == steps && failure.Empty(); }
};

// The plan must be one made on these models and not yet outdated. Each step tells
// `progress` the add-on's file name (a scenery area's title) before it is done.
ApplyOutcome ApplyPlan(const SetPlan& plan, const Addons& addons, fileops::BatchProgress& progress);

} // namespace sets
