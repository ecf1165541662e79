// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What applying a set would do: which add-ons wake, which go to sleep, and which of
// the set's add-ons no longer exist. The plan points at the models' entries; it is
// valid until the models change.

#include "messages/Message.h"
#include "sets/AddonSet.h"
#include "sets/Addons.h"

#include <cstddef>
#include <string>
#include <vector>

namespace scenery {
class TScenery;
}

namespace sets {

// The set of what is awake now: every available aircraft and situation, and every
// available scenery area of the library (the default areas too).
AddonSet CurrentSet(const Addons& addons);

struct SetPlan {
    std::vector<aircraft::TAircraft*> wakeAircraft, sleepAircraft;
    std::vector<situations::TSituation*> wakeSituations, sleepSituations;
    std::vector<scenery::TScenery*> wakeScenery, sleepScenery;
    // The set's add-ons that are not there any more, as "aircraft NAME" and so on.
    std::vector<std::string> missing;

    std::size_t WakeCount() const { return wakeAircraft.size() + wakeSituations.size() + wakeScenery.size(); }
    std::size_t SleepCount() const { return sleepAircraft.size() + sleepSituations.size() + sleepScenery.size(); }
    std::size_t Steps() const { return WakeCount() + SleepCount(); }
};

// Every add-on in the set that sleeps wakes; every other one that is awake sleeps,
// except the simulator's default scenery areas, which a set never puts to sleep. A
// scenery area is in the set when both its texts match; areas with the same two texts
// are one to a set. Without a loaded library the scenery is left out of the plan.
SetPlan PlanSet(const AddonSet& set, const Addons& addons);

// "wake 12, put 40 to sleep, 2 no longer exist" (or "nothing to change").
messages::Message Summary(const SetPlan& plan);

} // namespace sets
