// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What applying a set would do: which add-ons wake, which go to sleep, and which of
// the set's add-ons no longer exist. The plan points at the models' entries; it is
// valid until the models change.

#include "addons/AddonKind.h"
#include "messages/Message.h"
#include "sets/AddonSet.h"
#include "sets/Addons.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sets {

// The set of what is awake now: every awake add-on of every kind (the default
// scenery areas too); add-ons a set cannot tell apart are in it once.
AddonSet CurrentSet(const Addons& addons);

// One add-on a plan wakes or puts to sleep, with the word of its kind (the plan may
// be carried out through another Addons over the same models).
struct PlanStep {
    std::string kind;
    addons::Listed entry;
};

struct SetPlan {
    // In the order of the kinds (Addons::Kinds()), each kind's entries in the models' order.
    std::vector<PlanStep> wake, sleep;
    // The set's add-ons that are not there any more, as "aircraft NAME" and so on.
    std::vector<std::string> missing;

    std::size_t WakeCount() const { return wake.size(); }
    std::size_t SleepCount() const { return sleep.size(); }
    std::size_t Steps() const { return WakeCount() + SleepCount(); }
};

// Every add-on in the set that sleeps wakes; every other one that is awake sleeps,
// except the simulator's default scenery areas, which a set never puts to sleep. An
// add-on is in the set when its kind's set key matches one of the set's. Without a
// loaded library the scenery is left out of the plan.
SetPlan PlanSet(const AddonSet& set, const Addons& addons);

// "wake 12, put 40 to sleep, 2 no longer exist" (or "nothing to change").
messages::Message Summary(const SetPlan& plan);

} // namespace sets
