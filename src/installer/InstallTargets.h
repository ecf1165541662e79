// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The only folders an install writes in, as the simulator names them: everything it
// installs goes into one of these, under a bare file name.

#include <string>

namespace session {
class Session;
}

namespace installer {

struct InstallTargets {
    std::string pilots;  // ".air", ".mdl", ".stn" and documents
    std::string texture; // ".?af"
    std::string panels;  // ".pnl"
    std::string garage;  // what is installed asleep
    bool hasPanels = true; // FS95; FS 5.1 has no panel set

    // The folders of the simulator the session has in use.
    static InstallTargets Of(const session::Session& session);
};

} // namespace installer
