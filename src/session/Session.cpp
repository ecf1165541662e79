// SPDX-License-Identifier: GPL-2.0-or-later
#include "session/Session.h"

#include "platform/Errors.h"
#include "platform/Registry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace session {
namespace {

// The names of the values, as the settings key holds them.
constexpr const char* WindowTopValue = "WindowTop";
constexpr const char* WindowLeftValue = "WindowLeft";
constexpr const char* WindowHeightValue = "WindowHeight";
constexpr const char* Fs95FolderValue = "FSFWPath";
constexpr const char* Fs95GarageValue = "FSFWGaragePath";
constexpr const char* Fs5FolderValue = "FS5Path";
constexpr const char* Fs5GarageValue = "FS5GaragePath";
constexpr const char* SaveOldListValue = "SaveOldList";

// Packs the value as four bytes, least significant first, after a cast to unsigned. 1 gives 01 00
// 00 00, and -1 gives FF FF FF FF.
platform::RegValue Dword(int32_t value)
{
    const auto number = static_cast<uint32_t>(value);
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(number >> (8 * i) & 0xFF);
    return {platform::RegDword, bytes};
}

// The string is stored as a string value, byte for byte, so folders stay in code page 932.
platform::RegValue Text(const std::string& value)
{
    return {platform::RegSz, value};
}

// The key is created at start when it is missing; a failure shows only in the reads.
void CreateKeyIfMissing(platform::RegistryKey& key)
{
    std::error_code ec;
    // With the error_code form, a failed check counts as missing, and a write is then attempted.
    // An empty WriteValues is enough to create the file.
    if (std::filesystem::exists(key.File(), ec))
        return;
    try {
        key.WriteValues({});
    } catch (const platform::RegistryError&) {
    }
}

} // namespace

// Any simulator other than Fs95 gets the FS 5.1 folders.
SimulatorFolders Session::DefaultFolders(Simulator simulator)
{
    if (simulator == Simulator::Fs95)
        return {"C:\\FSFW", "C:\\FSFW\\Garage"};
    return {"C:\\Fltsim5", "C:\\Fltsim5\\garage"};
}

// A single catch covers the three window values and the preferences. A failure in the preferences
// therefore discards a window place that was read correctly. UseDefaultFolders replaces only the
// folders, so the option keeps its value.
std::optional<WindowPlace> Session::Load()
{
    platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    CreateKeyIfMissing(key);
    try {
        WindowPlace place;
        place.top = key.ReadInteger(WindowTopValue);
        place.left = key.ReadInteger(WindowLeftValue);
        place.height = key.ReadInteger(WindowHeightValue);
        ReadPreferences(key);
        return place;
    } catch (const platform::RegistryError&) {
        UseDefaultFolders();
        return std::nullopt;
    }
}

// Unlike Load, this does not call CreateKeyIfMissing, so a missing key throws from the reads and
// gives false.
bool Session::LoadPreferences()
{
    try {
        ReadPreferences(platform::RegistryKey::OpenSettingsKey());
        return true;
    } catch (const platform::RegistryError&) {
        UseDefaultFolders();
        return false;
    }
}

void Session::ReadPreferences(const platform::RegistryKey& key)
{
    // In this order: the option is read last, so a first start leaves it as it was.
    Preferences read;
    // The values are read into a local, and preferences_ is replaced only after all five reads
    // succeed, so a throw from any read leaves it whole.
    read.fs95 = {key.ReadString(Fs95FolderValue), key.ReadString(Fs95GarageValue)};
    read.fs5 = {key.ReadString(Fs5FolderValue), key.ReadString(Fs5GarageValue)};
    read.saveDeletedScenery = key.ReadInteger(SaveOldListValue) != 0;
    preferences_ = std::move(read);
}

void Session::UseDefaultFolders()
{
    preferences_.fs95 = DefaultFolders(Simulator::Fs95);
    preferences_.fs5 = DefaultFolders(Simulator::Fs5);
}

void Session::StorePreferences(const Preferences& preferences)
{
    platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    // The write comes before the assignment below. If WriteValues throws, preferences_ keeps its
    // old values.
    key.WriteValues({
        {Fs95FolderValue, Text(preferences.fs95.root)},
        {Fs95GarageValue, Text(preferences.fs95.garage)},
        {Fs5FolderValue, Text(preferences.fs5.root)},
        {Fs5GarageValue, Text(preferences.fs5.garage)},
        {SaveOldListValue, Dword(preferences.saveDeletedScenery ? 1 : 0)},
    });
    preferences_ = preferences;
}

void Session::StoreWindowPlace(const WindowPlace& place) noexcept
{
    // Each value is a separate write. A failure after the first keeps the values written before
    // it, and the catch takes any std::exception, not only registry errors.
    try {
        platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
        key.WriteInteger(WindowTopValue, place.top);
        key.WriteInteger(WindowLeftValue, place.left);
        key.WriteInteger(WindowHeightValue, place.height);
    } catch (const std::exception&) {
        // The values not yet written stay as they were.
    }
}

void Session::Select(Simulator simulator)
{
    selected_ = simulator;
    // inUse_ is a copy. StorePreferences does not change it, so the new folders reach it only at
    // the next Select.
    inUse_ = simulator == Simulator::Fs95 ? preferences_.fs95 : preferences_.fs5;
}

std::string Session::PilotsFolder() const
{
    // Appends the subfolder to the root as stored: "C:\FSFW" gives "C:\FSFW\pilots". The other
    // folder methods below work the same way.
    return inUse_.root + "\\pilots";
}

std::string Session::TextureFolder() const
{
    return inUse_.root + "\\texture";
}

std::string Session::SceneryFolder() const
{
    return inUse_.root + "\\scenery";
}

std::string Session::PanelsFolder() const
{
    return inUse_.root + "\\panels";
}

std::string Session::SceneryLibrary() const
{
    // Built on SceneryFolder: with the root "C:\FSFW" this gives "C:\FSFW\scenery\world.vis".
    return SceneryFolder() + "\\world.vis";
}

} // namespace session
