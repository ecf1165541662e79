// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The three folders an aircraft's files live in, as the simulator in use names them.

#include <string>

namespace session {
class Session;
}

namespace aircraft {

struct AircraftFolders {
    std::string pilots;  // ".air" and ".mdl" of the available aircraft
    std::string texture; // their ".?af" textures
    std::string garage;  // ".air" and ".lzh" of the sleeping ones

    // The folders of the simulator the session has in use.
    static AircraftFolders Of(const session::Session& session);
};

} // namespace aircraft
