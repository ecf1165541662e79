// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftFolders.h"

#include "session/Session.h"

namespace aircraft {

AircraftFolders AircraftFolders::Of(const session::Session& session)
{
    // Brace order follows the declaration order: pilots, texture, garage; swapping two getters
    // misplaces files.
    return {session.PilotsFolder(), session.TextureFolder(), session.GarageFolder()};
}

} // namespace aircraft
