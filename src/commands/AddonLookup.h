// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding the add-ons a command line names. A NAME is a file name, matched without
// regard to the case of ASCII letters (a scenery area's "file" is its library path),
// or else an exact title. A title that two add-ons share names neither.

#include "sets/Addons.h"

#include <string>
#include <variant>
#include <vector>

namespace scenery {
class TScenery;
}

namespace commands {

enum class Kind { Aircraft, Situation, Scenery };

struct AddonRef {
    Kind kind = Kind::Aircraft;
    std::variant<aircraft::TAircraft*, situations::TSituation*, scenery::TScenery*> entry;
};

// "aircraft", "situation" (or "situations"), "scenery"; false for anything else.
bool ParseKind(const std::string& word, Kind& kind);
const char* KindWord(Kind kind);

// The add-on's state word ("awake", "asleep"), file and title (code page 932).
struct AddonFacts {
    bool awake = false;
    std::string file;
    std::string title;
};
AddonFacts FactsOf(const AddonRef& addon, const sets::Addons& addons);

// Every add-on of a kind, in the models' order (for scenery: none without a library).
std::vector<AddonRef> AllOf(Kind kind, const sets::Addons& addons);

struct Lookup {
    std::vector<AddonRef> found; // one, or none on failure
    std::string error;           // "unknown", or "ambiguous" listing the files
};

// `name` is code page 932 bytes.
Lookup FindAddon(Kind kind, const std::string& name, const sets::Addons& addons);

} // namespace commands
