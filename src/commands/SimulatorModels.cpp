// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/SimulatorModels.h"

#include "platform/Registry.h"

namespace commands {

bool SimulatorModels::ReadSettings(bool fs5, std::string& problem)
{
    fs5_ = fs5;
    // The folders are all a command needs: they are there once the first start's
    // Preference dialog was confirmed, whether or not the window has closed since.
    if (!session_.LoadPreferences()) {
        problem = "no settings yet in " + platform::RegistryKey::SettingsFile().string() +
                  ": start orvik-manager once without a command and confirm the Preference dialog";
        return false;
    }
    session_.Select(fs5 ? session::Simulator::Fs5 : session::Simulator::Fs95);
    scenery.SaveOldList = session_.GetPreferences().saveDeletedScenery;
    return true;
}

aircraft::AircraftFolders SimulatorModels::AircraftFolders() const
{
    return {session_.PilotsFolder(), session_.TextureFolder(), session_.GarageFolder()};
}

void SimulatorModels::LoadArchiver()
{
    archiver = archiver::UnlhaLibrary("unlha32.dll", nullptr);
}

void SimulatorModels::Fill()
{
    LoadArchiver();
    const aircraft::AircraftFolders folders = AircraftFolders();
    const auto ignore = [](auto&, const std::string&) {};
    aircraft.Clear();
    aircraft.ReadFolder(folders, false, ignore);
    aircraft.ReadFolder(folders, true, ignore);
    situations.Reset(folders.pilots, folders.garage);
    situations.ReadFolder(false, ignore);
    situations.ReadFolder(true, ignore);
    const std::string library = session_.SceneryLibrary();
    switch (scenery.Load(library)) {
    case TVis::LoadResult::Ok:
        libraryProblem_.clear();
        break;
    case TVis::LoadResult::CannotOpen:
        libraryProblem_ = library + " cannot be read";
        break;
    case TVis::LoadResult::Refused:
        libraryProblem_ = scenery.LoadFailure();
        break;
    }
}

} // namespace commands
