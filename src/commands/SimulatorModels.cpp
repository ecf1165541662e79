// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/SimulatorModels.h"

#include "platform/Errors.h"
#include "platform/Registry.h"

namespace commands {

bool SimulatorModels::ReadSettings(bool fs5, std::string& problem)
{
    fs5_ = fs5;
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    // The window writes the option last when its Preference dialog is confirmed; a
    // key without it was never confirmed, and the window would ask again.
    try {
        scenery.SaveOldList = key.ReadInteger("SaveOldList") != 0;
    } catch (const platform::RegistryError&) {
        problem = "no settings yet in " + key.File().string() +
                  ": start orvik-manager once without a command and confirm the Preference dialog";
        return false;
    }
    simFolder_ = key.ReadString(fs5 ? "FS5Path" : "FSFWPath");
    garageFolder_ = key.ReadString(fs5 ? "FS5GaragePath" : "FSFWGaragePath");
    return true;
}

void SimulatorModels::Fill()
{
    archiver = archiver::UnlhaLibrary("unlha32.dll", nullptr);
    const aircraft::AircraftFolders folders{simFolder_ + "\\pilots", simFolder_ + "\\texture", garageFolder_};
    const auto ignore = [](auto&, const std::string&) {};
    aircraft.Clear();
    aircraft.ReadFolder(folders, false, ignore);
    aircraft.ReadFolder(folders, true, ignore);
    situations.Reset(folders.pilots, garageFolder_);
    situations.ReadFolder(false, ignore);
    situations.ReadFolder(true, ignore);
    const std::string library = simFolder_ + "\\scenery\\world.vis";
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
