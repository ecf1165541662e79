// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/AddonLookup.h"

#include "platform/CodePage.h"

namespace commands {

// Compares the word, case and all, with each kind's word and returns the first kind that matches.
addons::AddonKind* ParseKind(const std::string& word, const sets::Addons& addons)
{
    // The plural reads better where a command names several situations.
    const std::string singular = word == "situations" ? "situation" : word;
    for (addons::AddonKind* kind : addons.Kinds()) {
        if (singular == kind->Word())
            return kind;
    }
    return nullptr;
}

Lookup FindAddon(const addons::AddonKind& kind, const std::string& name)
{
    Lookup lookup;
    std::vector<addons::Listed> matches = kind.Find(name);
    // Only a single match succeeds: `found` holds it and `error` stays empty.
    if (matches.size() == 1) {
        lookup.found = std::move(matches);
        return lookup;
    }
    const std::string shown = platform::Cp932ToUtf8(name);
    if (matches.empty()) {
        lookup.error = std::string("no ") + kind.Word() + " is named \"" + shown + "\"";
        return lookup;
    }
    // Lists each match's file so the user can give one of them; for example, "\"X\" names more
    // than one <kind>: a.bgl b.bgl; give the file name".
    lookup.error = std::string("\"") + shown + "\" names more than one " + kind.Word() + ":";
    for (const addons::Listed& entry : matches)
        lookup.error += " " + platform::Cp932ToUtf8(entry.file);
    lookup.error += "; give the file name";
    return lookup;
}

} // namespace commands
