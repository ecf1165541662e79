// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/SetPlan.h"

#include "platform/CodePage.h"
#include "sets/SetMessages.h"

#include <algorithm>
#include <set>

namespace sets {
namespace {

// Where a set keeps each kind: a list of file names of its own for each kind of files,
// and the scenery areas by both texts. This is the layout of the set, not a rule of
// any kind: the kinds themselves key and name what is found here.
std::vector<std::string> AddonSet::* FileList(const std::string& word)
{
    if (word == "aircraft")
        return &AddonSet::aircraft;
    if (word == "situation")
        return &AddonSet::situations;
    return nullptr;
}

// The set's entries of a kind, as the kind would list them (file and title; the
// rest is not known to a set).
std::vector<addons::Listed> InSet(const AddonSet& set, const addons::AddonKind& kind)
{
    std::vector<addons::Listed> listed;
    if (const auto files = FileList(kind.Word())) {
        for (const std::string& file : set.*files)
            listed.push_back({nullptr, file, {}, addons::State::Awake});
    } else {
        for (const SceneryKey& key : set.scenery)
            listed.push_back({nullptr, key.areaText, key.title, addons::State::Awake});
    }
    return listed;
}

void AddToSet(AddonSet& set, const addons::AddonKind& kind, const addons::Listed& entry)
{
    if (const auto files = FileList(kind.Word()))
        (set.*files).push_back(entry.file);
    else
        set.scenery.push_back({entry.file, entry.title});
}

} // namespace

AddonSet CurrentSet(const Addons& addons)
{
    AddonSet set;
    for (const addons::AddonKind* kind : addons.Kinds()) {
        // Entries alike in every text are one to a set (areas of the same texts).
        std::set<std::pair<std::string, std::string>> seen;
        for (const addons::Listed& entry : kind->List()) {
            if (entry.Awake() && seen.emplace(entry.file, entry.title).second)
                AddToSet(set, *kind, entry);
        }
    }
    return set;
}

SetPlan PlanSet(const AddonSet& set, const Addons& addons)
{
    SetPlan plan;
    for (addons::AddonKind* kind : addons.RunOrder()) {
        std::set<std::string> wanted;
        for (const addons::Listed& entry : InSet(set, *kind))
            wanted.insert(kind->SetKey(entry));
        for (addons::Listed& entry : kind->List()) {
            const bool inSet = wanted.count(kind->SetKey(entry)) > 0;
            if (inSet && !entry.Awake())
                plan.wake.push_back({kind->Word(), std::move(entry)});
            else if (!inSet && entry.state == addons::State::Awake)
                plan.sleep.push_back({kind->Word(), std::move(entry)});
        }
    }
    // What the set holds and no kind has any more; each is told once, as the set names it.
    for (const addons::AddonKind* kind : addons.Kinds()) {
        std::set<std::string> found;
        for (const addons::Listed& entry : kind->List())
            found.insert(kind->SetKey(entry));
        std::set<std::string> told;
        for (const addons::Listed& entry : InSet(set, *kind)) {
            const std::string key = kind->SetKey(entry);
            if (!found.count(key) && told.insert(key).second)
                plan.missing.push_back(std::string(kind->Word()) + " " + kind->Named(entry));
        }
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
