// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The settings of the current user and the simulator in use. The settings live in the
// key "\Software\MIRELTA\TALVEN" (platform/Registry.h): the main window's place, the
// folders of both simulators and "Save Deleted Scenery". The simulator in use is not
// kept: every start begins with FS95. The session answers the folders of the
// simulator in use; every other part asks it instead of building them.

#include "session/Preferences.h"
#include "session/Simulator.h"
#include "session/WindowPlace.h"

#include <optional>
#include <string>

namespace platform {
class RegistryKey;
}

namespace session {

class Session {
public:
    // The preferences a first start offers: FS95 in "C:\FSFW" with its garage
    // "C:\FSFW\Garage", FS 5.1 in "C:\Fltsim5" with "C:\Fltsim5\garage".
    static SimulatorFolders DefaultFolders(Simulator simulator);

    // Reads the settings, creating the key when it is missing. Returns the window
    // place stored at the last close, or nothing when a value is missing or of the
    // wrong type (a first start, or settings left unconfirmed or damaged): the folders
    // are then the defaults and "Save Deleted Scenery" keeps its value, and the caller
    // asks the user. No simulator is in use until Select.
    std::optional<WindowPlace> Load();

    // Reads the folders and "Save Deleted Scenery" alone, without the window place:
    // all that works without the window needs. True once the Preference dialog has
    // stored them; false when they were never stored or cannot be read, with the
    // folders then the defaults, as Load leaves them. Creates nothing.
    bool LoadPreferences();

    // Writes the four folders and the option in one replace of the settings file, and
    // only then takes them over. Throws platform::RegistryError naming the file when
    // it cannot be written; nothing has changed then. The simulator in use keeps its
    // folders until the next Select.
    void StorePreferences(const Preferences& preferences);

    // Writes the window place. A failure is ignored: not being able to remember the
    // place is no reason to keep the window open; the values not yet written stay.
    void StoreWindowPlace(const WindowPlace& place) noexcept;

    const Preferences& GetPreferences() const { return preferences_; }

    // Puts a simulator in use with its folders as the preferences hold them now.
    void Select(Simulator simulator);
    Simulator Selected() const { return selected_; }

    // The folders of the simulator in use, as the simulator sees them.
    const std::string& SimFolder() const { return inUse_.root; }
    const std::string& GarageFolder() const { return inUse_.garage; }
    std::string PilotsFolder() const;  // ".air", ".mdl" and ".stn" files
    std::string TextureFolder() const; // ".?af" files
    std::string SceneryFolder() const; // scenery libraries
    std::string PanelsFolder() const;  // the panel set and the ".pnl" files
    // The scenery library the simulator reads, "Scenery\world.vis".
    std::string SceneryLibrary() const;

private:
    // Throws platform::RegistryError when a value is missing or of the wrong type;
    // nothing has changed then.
    void ReadPreferences(const platform::RegistryKey& key);
    void UseDefaultFolders();

    Preferences preferences_;
    Simulator selected_ = Simulator::Fs95;
    SimulatorFolders inUse_;
};

} // namespace session
