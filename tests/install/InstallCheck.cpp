// SPDX-License-Identifier: GPL-2.0-or-later
// install-check: puts an aircraft of the sample simulator to sleep and wakes it again
// through the archiver library that the loader finds for this program, and says which
// file that was. Copied beside an installed orvik-manager, it finds the library the
// way the program does there: through the RUNPATH into the program's plug-in folder.
//
//   WINEPREFIX=<sample prefix> install-check
//
// Exit status 0 when both steps did what they should, 1 otherwise.

#include "aircraft/TAircraft.h"
#include "archiver/UnlhaLibrary.h"
#include "platform/FileIO.h"
#include "platform/FileSearch.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

const std::string SimFolder = "C:\\FSFW";
const std::string GarageFolder = "C:\\FSFW\\Garage";
const std::string Pilots = SimFolder + "\\pilots";

bool Exists(const std::string& winPath)
{
    return !platform::FindFiles(winPath).empty();
}

int Fail(const std::string& what)
{
    std::cerr << "install-check: " << what << "\n";
    return 1;
}

int Check()
{
    // The program's own link, loading the library as the program does.
    archiver::UnlhaLibrary library("unlha32.dll", nullptr);
    if (!library.Loaded())
        return Fail("the archiver library was not found");
    std::cout << "archiver library: " << library.File() << "\n";
    if (!library.Callable())
        return Fail("the archiver library has no entry point Unlha");

    // The first available aircraft that has a model file to pack.
    const aircraft::AircraftFolders folders{Pilots, SimFolder + "\\texture", GarageFolder};
    aircraft::TAircraft plane;
    for (const platform::FoundEntry& air : platform::FindFiles(Pilots + "\\*.air")) {
        plane = {};
        plane.Load(air.name, folders, false);
        if (Exists(Pilots + "\\" + plane.Name + ".mdl"))
            break;
        plane.Name.clear();
    }
    if (plane.Name.empty())
        return Fail("no available aircraft with a model in " + Pilots + " (is WINEPREFIX the sample simulator?)");
    const std::string model = Pilots + "\\" + plane.Name + ".mdl";
    const std::string archive = GarageFolder + "\\" + plane.Name + ".lzh";
    const std::string modelBytes = platform::ReadFileBytes(model);

    if (const messages::Outcome outcome = plane.Pack(library); !outcome.IsDone())
        return Fail("putting " + plane.Name + " to sleep: " + messages::English(outcome.Reason()));
    if (!Exists(archive) || Exists(model))
        return Fail("after sleep, " + archive + " should be there and " + model + " gone");
    std::cout << "asleep: " << plane.Name << " in " << archive << "\n";

    if (const messages::Outcome outcome = plane.Unpack(library); !outcome.IsDone())
        return Fail("waking " + plane.Name + ": " + messages::English(outcome.Reason()));
    if (Exists(archive) || !Exists(model) || platform::ReadFileBytes(model) != modelBytes)
        return Fail("after waking, " + model + " should be back as it was and " + archive + " gone");
    std::cout << "awake: " << plane.Name << ", model restored byte for byte\n";
    return 0;
}

} // namespace

int main()
{
    try {
        return Check();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
