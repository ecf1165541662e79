// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/ArchiverCommands.h"

namespace aircraft {
namespace {

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

std::string PackCommandLine(const std::string& garageFolder, const std::string& simFolder, const std::string& name)
{
    return "a -m " + Quoted(garageFolder + "\\" + name) + " " + Quoted(simFolder + "\\pilots\\" + name + ".mdl") + " "
        + Quoted(simFolder + "\\texture\\" + name + ".?af");
}

std::string UnpackCommandLine(const std::string& garageFolder, const std::string& simFolder, const std::string& name)
{
    return "e -mgm " + Quoted(garageFolder + "\\" + name) + " " + Quoted(simFolder + "\\texture\\") + " "
        + Quoted("*.?af") + " " + Quoted(simFolder + "\\pilots\\") + " " + Quoted("*.mdl");
}

std::string ListCommandLine(const std::string& garageFolder, const std::string& name)
{
    return "l " + Quoted(garageFolder + "\\" + name);
}

} // namespace aircraft
