// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The archiver command lines of an aircraft. Each argument is enclosed in double
// quotes and inserted as it stands: Windows names cannot hold a quote.

#include "aircraft/AircraftFolders.h"

#include <string>

namespace aircraft {

// a -m "Garage\Name" "Pilots\Name.mdl" "Texture\Name.?af"
std::string PackCommandLine(const AircraftFolders& folders, const std::string& name);

// e -mgm "Garage\Name" "Texture\" "*.?af" "Pilots\" "*.mdl"
std::string UnpackCommandLine(const AircraftFolders& folders, const std::string& name);

// l "Garage\Name": the listing that tells which files an unpack would write.
std::string ListCommandLine(const AircraftFolders& folders, const std::string& name);

} // namespace aircraft
