// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/InstallTargets.h"

#include "session/Session.h"

namespace installer {

InstallTargets InstallTargets::Of(const session::Session& session)
{
    // hasPanels is true only when the selected simulator is Fs95; any other selection gives false.
    return {session.PilotsFolder(), session.TextureFolder(), session.PanelsFolder(), session.GarageFolder(),
            session.Selected() == session::Simulator::Fs95};
}

} // namespace installer
