// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/ArchiverCommands.h"

namespace aircraft {
namespace {

std::string Quoted(const std::string& text)
{
    // The text goes in as it stands, nothing escaped.
    return "\"" + text + "\"";
}

} // namespace

std::string PackCommandLine(const AircraftFolders& folders, const std::string& name)
{
    // With name "Cub" and folders G, P and T this gives: a -m "G\Cub" "P\Cub.mdl" "T\Cub.?af".
    return "a -m " + Quoted(folders.garage + "\\" + name) + " " + Quoted(folders.pilots + "\\" + name + ".mdl") + " "
        + Quoted(folders.texture + "\\" + name + ".?af");
}

std::string UnpackCommandLine(const AircraftFolders& folders, const std::string& name)
{
    // Texture members are extracted into the texture folder and models into the pilots folder,
    // each with its own pattern.
    return "e -mgm " + Quoted(folders.garage + "\\" + name) + " " + Quoted(folders.texture + "\\") + " "
        + Quoted("*.?af") + " " + Quoted(folders.pilots + "\\") + " " + Quoted("*.mdl");
}

std::string ListCommandLine(const AircraftFolders& folders, const std::string& name)
{
    return "l " + Quoted(folders.garage + "\\" + name);
}

} // namespace aircraft
