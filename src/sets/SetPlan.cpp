// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/SetPlan.h"

#include "platform/CodePage.h"
#include "scenery/TVis.h"
#include "sets/SetMessages.h"

#include <algorithm>
#include <set>

namespace sets {
namespace {

// File names as the folders match them: ASCII letters without case.
std::set<std::string> FileKeys(const std::vector<std::string>& names)
{
    std::set<std::string> keys;
    for (const std::string& name : names)
        keys.insert(platform::AnsiUpperCase(name));
    return keys;
}

// Sorts entries of one kind into the plan; `wanted` loses every key found, so what is
// left over no longer exists.
template <typename Entry>
void PlanFiles(const std::vector<Entry*>& entries, auto isSleeping, std::set<std::string>& wanted,
               std::vector<Entry*>& wake, std::vector<Entry*>& sleep)
{
    std::set<std::string> found;
    for (Entry* entry : entries) {
        const std::string key = platform::AnsiUpperCase(entry->FileName);
        const bool inSet = wanted.count(key) > 0;
        found.insert(key);
        if (inSet && isSleeping(*entry))
            wake.push_back(entry);
        else if (!inSet && !isSleeping(*entry))
            sleep.push_back(entry);
    }
    for (const std::string& key : found)
        wanted.erase(key);
}

void AddMissing(std::vector<std::string>& missing, const char* kind, const std::vector<std::string>& names,
                const std::set<std::string>& left)
{
    std::set<std::string> told;
    for (const std::string& name : names) {
        const std::string key = platform::AnsiUpperCase(name);
        if (left.count(key) && told.insert(key).second)
            missing.push_back(std::string(kind) + " " + name);
    }
}

} // namespace

AddonSet CurrentSet(const Addons& addons)
{
    AddonSet set;
    for (const auto& entry : addons.aircraft.Entries())
        if (!entry->Sleeping)
            set.aircraft.push_back(entry->FileName);
    for (const auto& entry : addons.situations.Available())
        set.situations.push_back(entry->FileName);
    if (addons.scenery.Loaded) {
        for (const auto& area : addons.scenery.Entries()) {
            const SceneryKey key{area->AreaText, area->Title};
            if (area->GetState() != 0 && std::find(set.scenery.begin(), set.scenery.end(), key) == set.scenery.end())
                set.scenery.push_back(key);
        }
    }
    return set;
}

SetPlan PlanSet(const AddonSet& set, const Addons& addons)
{
    SetPlan plan;

    std::vector<aircraft::TAircraft*> aircraft;
    for (const auto& entry : addons.aircraft.Entries())
        aircraft.push_back(entry.get());
    std::set<std::string> wantedAircraft = FileKeys(set.aircraft);
    PlanFiles(aircraft, [](const aircraft::TAircraft& a) { return a.Sleeping; }, wantedAircraft, plan.wakeAircraft,
              plan.sleepAircraft);

    std::vector<situations::TSituation*> situations;
    for (const auto& entry : addons.situations.Available())
        situations.push_back(entry.get());
    for (const auto& entry : addons.situations.Sleeping())
        situations.push_back(entry.get());
    std::set<std::string> wantedSituations = FileKeys(set.situations);
    PlanFiles(situations, [&](const situations::TSituation& s) { return addons.situations.IsSleeping(s); },
              wantedSituations, plan.wakeSituations, plan.sleepSituations);

    AddMissing(plan.missing, "aircraft", set.aircraft, wantedAircraft);
    AddMissing(plan.missing, "situation", set.situations, wantedSituations);

    if (!addons.scenery.Loaded)
        return plan;
    std::vector<SceneryKey> unseen = set.scenery;
    for (const auto& area : addons.scenery.Entries()) {
        const SceneryKey key{area->AreaText, area->Title};
        const bool inSet = std::find(set.scenery.begin(), set.scenery.end(), key) != set.scenery.end();
        std::erase(unseen, key);
        if (inSet && area->GetState() == 0)
            plan.wakeScenery.push_back(area.get());
        else if (!inSet && area->GetState() != 0 && !area->IsDefault())
            plan.sleepScenery.push_back(area.get());
    }
    std::vector<SceneryKey> told;
    for (const SceneryKey& key : unseen) {
        if (std::find(told.begin(), told.end(), key) != told.end())
            continue;
        told.push_back(key);
        plan.missing.push_back("scenery " + key.title + " (" + key.areaText + ")");
    }
    return plan;
}

messages::Message Summary(const SetPlan& plan)
{
    const std::size_t wake = plan.WakeCount();
    const std::size_t sleep = plan.SleepCount();
    const auto missing = static_cast<long long>(plan.missing.size());
    using messages::Message;
    if (missing == 0) {
        if (wake && sleep)
            return Message(texts::WakeAndSleep, {wake, sleep});
        if (wake)
            return Message(texts::Wake, {wake});
        if (sleep)
            return Message(texts::Sleep, {sleep});
        return Message(texts::NothingToChange);
    }
    if (wake && sleep)
        return Message::Counted(texts::WakeSleepMissing, missing, {wake, sleep});
    if (wake)
        return Message::Counted(texts::WakeMissing, missing, {wake});
    if (sleep)
        return Message::Counted(texts::SleepMissing, missing, {sleep});
    return Message::Counted(texts::Missing, missing);
}

} // namespace sets
