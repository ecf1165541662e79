// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/SimulatorModels.h"

#include "commands/CommandMessages.h"
#include "platform/Registry.h"

#include <string_view>

namespace commands {

messages::Outcome SimulatorModels::ReadSettings(session::Simulator simulator)
{
    // The folders are all a command needs: they are there once the first start's
    // Preference dialog was confirmed, whether or not the window has closed since.
    if (!session_.LoadPreferences()) {
        const std::string file = platform::RegistryKey::SettingsFile().string();
        return messages::Outcome::Failed(messages::Message(NoSettingsYet, {file}), file);
    }
    session_.Select(simulator);
    scenery.SaveOldList = session_.GetPreferences().saveDeletedScenery;
    return messages::Outcome::Done();
}

const std::string& SimulatorModels::ProblemOf(const addons::AddonKind& kind) const
{
    static const std::string none;
    // Only the library is read as a whole; the other kinds' files are read one by one,
    // and one that cannot be read is an error of its own.
    return std::string_view(kind.Word()) == "scenery" ? libraryProblem_ : none;
}

aircraft::AircraftFolders SimulatorModels::AircraftFolders() const
{
    return aircraft::AircraftFolders::Of(session_);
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
    case scenery::TVis::LoadResult::Ok:
        libraryProblem_.clear();
        break;
    case scenery::TVis::LoadResult::CannotOpen:
        libraryProblem_ = library + " cannot be read";
        break;
    case scenery::TVis::LoadResult::Refused:
        libraryProblem_ = messages::English(scenery.LoadFailure());
        break;
    }
}

} // namespace commands
