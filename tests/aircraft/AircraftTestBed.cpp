// SPDX-License-Identifier: GPL-2.0-or-later
#include "AircraftTestBed.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace aircrafttest {

std::string ListingOf(const std::vector<std::string>& members)
{
    std::string text = "name                 original   packed method date       time     crc\n"
                       "-------------------- -------- -------- ------ ---------- -------- ----\n";
    for (const std::string& member : members)
        text += member + "    1234     567 -lh5- 2026-12-01 10:20:30 1a2b\n";
    return text + "-------------------- -------- --------\n" + std::to_string(members.size()) + " files\n";
}

archiver::UnlhaLibrary* RealArchiver()
{
    // The function-local static is built on the first call and kept for the rest of the run, so
    // the library is loaded once. Callable being false makes every caller get null.
    static archiver::UnlhaLibrary library("unlha32.dll", nullptr);
    return library.Callable() ? &library : nullptr;
}

AircraftTestBed::AircraftTestBed()
{
    prefix.MakeFolder("FSFW/pilots");
    prefix.MakeFolder("FSFW/texture");
    // The garage is made at the top of drive C, next to FSFW, to match the Garage path C:\Garage.
    prefix.MakeFolder("Garage");
}

void AircraftTestBed::WriteAvailable(const std::string& name, const std::string& title, const std::string& model,
                                     const std::vector<std::string>& textureExts, const std::string& airExt)
{
    prefix.WriteFile("FSFW/pilots/" + name + airExt, RecordAir(title, 'A'));
    // An empty model means the aircraft has no .mdl at all. Each texture file's content names its
    // own file, so a texture that ends up in the wrong place would not compare equal.
    if (!model.empty())
        prefix.WriteFile("FSFW/pilots/" + name + ".mdl", model);
    for (const std::string& ext : textureExts)
        prefix.WriteFile("FSFW/texture/" + name + ext, "texture " + name + ext);
}

void AircraftTestBed::WriteSleeping(const std::string& name, const std::string& title)
{
    prefix.WriteFile("Garage/" + name + ".air", RecordAir(title, 'S'));
    // The .lzh is plain text, not a real archive, so only the fake archiver can be used with it.
    prefix.WriteFile("Garage/" + name + ".lzh", "archive of " + name);
}

aircraft::AircraftFolders AircraftTestBed::Folders()
{
    return {std::string(Sim) + "\\pilots", std::string(Sim) + "\\texture", Garage};
}

aircraft::TAircraft AircraftTestBed::Load(const std::string& fileName, bool sleeping) const
{
    aircraft::TAircraft a;
    a.Load(fileName, Folders(), sleeping);
    return a;
}

std::map<std::string, std::string> AircraftTestBed::Snapshot() const
{
    std::map<std::string, std::string> files;
    // Keys are paths relative to drive_c, and folders get "<folder>" so that an empty folder that
    // is added or removed also counts as a change. Because the map is ordered, two snapshots
    // compare equal only when they have the same paths and the same content.
    for (const auto& entry : fs::recursive_directory_iterator(prefix.DriveC())) {
        const std::string relative = fs::relative(entry.path(), prefix.DriveC()).string();
        files[relative] = entry.is_directory() ? "<folder>" : prefix.ReadFile(relative);
    }
    return files;
}

std::vector<std::string> AircraftTestBed::FilesIn(const std::string& folder) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(prefix.HostPath(folder)))
        names.push_back(entry.path().filename().string());
    // Directory iteration order is not fixed, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Said(const messages::Outcome& outcome)
{
    // The English reason is looked up only for an outcome that is not done.
    return outcome.IsDone() ? std::string() : messages::English(outcome.Reason());
}

} // namespace aircrafttest
