// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The models of one simulator filled for the command line from the settings the
// window keeps: the aircraft and situations of its pilots folder and garage, and its
// scenery library, with the archiver library loaded for the aircraft.

#include "aircraft/AircraftCatalogue.h"
#include "archiver/UnlhaLibrary.h"
#include "messages/Outcome.h"
#include "scenery/TVis.h"
#include "session/Session.h"
#include "sets/Addons.h"
#include "situations/SituationCatalogue.h"

#include <string>

namespace commands {

class SimulatorModels {
public:
    // Reads the folders of the settings. Failed (NoSettingsYet, naming the settings
    // file) when the Preference dialog has never stored them.
    messages::Outcome ReadSettings(session::Simulator simulator);

    // Fills the models. Throws platform::FileOpenError for an add-on file that cannot
    // be read. The library is read too; when it cannot be, LibraryProblem() says why.
    void Fill();

    // The aircraft folders of the simulator in use, as the settings name them.
    aircraft::AircraftFolders AircraftFolders() const;
    // Loads the archiver library; Fill loads it too.
    void LoadArchiver();

    const std::string& LibraryProblem() const { return libraryProblem_; }
    // What kept the kind's add-ons from being read (the library, for the scenery);
    // empty when nothing did.
    const std::string& ProblemOf(const addons::AddonKind& kind) const;
    // The settings read, with the simulator of the command in use.
    const session::Session& Settings() const { return session_; }

    const sets::Addons& Addons() const { return addons_; }

    archiver::UnlhaLibrary archiver;
    aircraft::AircraftCatalogue aircraft{archiver};
    situations::SituationCatalogue situations;
    scenery::TVis scenery;

private:
    session::Session session_;
    std::string libraryProblem_;
    sets::Addons addons_{aircraft, situations, scenery};
};

} // namespace commands
