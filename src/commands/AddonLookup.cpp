// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/AddonLookup.h"

#include "platform/CodePage.h"
#include "scenery/TVis.h"

namespace commands {

bool ParseKind(const std::string& word, Kind& kind)
{
    if (word == "aircraft")
        kind = Kind::Aircraft;
    else if (word == "situation" || word == "situations")
        kind = Kind::Situation;
    else if (word == "scenery")
        kind = Kind::Scenery;
    else
        return false;
    return true;
}

const char* KindWord(Kind kind)
{
    switch (kind) {
    case Kind::Aircraft:
        return "aircraft";
    case Kind::Situation:
        return "situation";
    case Kind::Scenery:
        return "scenery";
    }
    return "";
}

AddonFacts FactsOf(const AddonRef& addon, const sets::Addons& addons)
{
    if (auto* const* a = std::get_if<aircraft::TAircraft*>(&addon.entry))
        return {!(*a)->Sleeping, (*a)->FileName, (*a)->Title};
    if (auto* const* s = std::get_if<situations::TSituation*>(&addon.entry))
        return {!addons.situations.IsSleeping(**s), (*s)->FileName, (*s)->Title};
    const scenery::TScenery* area = std::get<scenery::TScenery*>(addon.entry);
    return {area->GetState() != 0, area->AreaText, area->Title};
}

std::vector<AddonRef> AllOf(Kind kind, const sets::Addons& addons)
{
    std::vector<AddonRef> all;
    switch (kind) {
    case Kind::Aircraft:
        for (const auto& entry : addons.aircraft.Entries())
            all.push_back({kind, entry.get()});
        break;
    case Kind::Situation:
        for (const auto& entry : addons.situations.Available())
            all.push_back({kind, entry.get()});
        for (const auto& entry : addons.situations.Sleeping())
            all.push_back({kind, entry.get()});
        break;
    case Kind::Scenery:
        if (addons.scenery.Loaded) {
            for (const auto& entry : addons.scenery.Entries())
                all.push_back({kind, entry.get()});
        }
        break;
    }
    return all;
}

Lookup FindAddon(Kind kind, const std::string& name, const sets::Addons& addons)
{
    const std::vector<AddonRef> all = AllOf(kind, addons);
    const std::string upper = platform::AnsiUpperCase(name);
    std::vector<AddonRef> byFile;
    std::vector<AddonRef> byTitle;
    for (const AddonRef& addon : all) {
        const AddonFacts facts = FactsOf(addon, addons);
        if (platform::AnsiUpperCase(facts.file) == upper)
            byFile.push_back(addon);
        if (facts.title == name)
            byTitle.push_back(addon);
    }
    const std::vector<AddonRef>& matches = byFile.empty() ? byTitle : byFile;
    Lookup lookup;
    if (matches.size() == 1) {
        lookup.found = matches;
        return lookup;
    }
    const std::string shown = platform::Cp932ToUtf8(name);
    if (matches.empty()) {
        lookup.error = std::string("no ") + KindWord(kind) + " is named \"" + shown + "\"";
        return lookup;
    }
    lookup.error = std::string("\"") + shown + "\" names more than one " + KindWord(kind) + ":";
    for (const AddonRef& addon : matches)
        lookup.error += " " + platform::Cp932ToUtf8(FactsOf(addon, addons).file);
    lookup.error += "; give the file name";
    return lookup;
}

} // namespace commands
