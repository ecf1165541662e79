// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding the add-ons a command line names. A NAME is a file name, matched without
// regard to the case of ASCII letters (a scenery area's "file" is its area text), or
// else an exact title. A title that two add-ons share names neither.

#include "sets/Addons.h"

#include <string>
#include <vector>

namespace commands {

// The kind a KIND argument names: a kind's own word, or "situations"; null for any
// other word.
addons::AddonKind* ParseKind(const std::string& word, const sets::Addons& addons);

struct Lookup {
    std::vector<addons::Listed> found; // one, or none on failure
    std::string error;                 // "unknown", or "ambiguous" listing the files
};

// `name` is code page 932 bytes.
Lookup FindAddon(const addons::AddonKind& kind, const std::string& name);

} // namespace commands
