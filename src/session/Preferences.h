// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the user sets in the Preferences dialog: the root and garage folders of both
// simulators, as the simulator sees them ("C:\FSFW"), and "Save Deleted Scenery".

#include <string>

namespace session {

struct SimulatorFolders {
    std::string root;   // code page 932, as typed; no closing "\" by default
    std::string garage; // where sleeping aircraft and situations are kept

    bool operator==(const SimulatorFolders&) const = default;
};

struct Preferences {
    SimulatorFolders fs95;
    SimulatorFolders fs5;
    // Keep the simulator's list of deleted scenery when the library is written.
    bool saveDeletedScenery = true;

    bool operator==(const Preferences&) const = default;
};

} // namespace session
