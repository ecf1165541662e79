// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The archiver command lines of an aircraft. Each argument is enclosed in double
// quotes and inserted as it stands: Windows names cannot hold a quote.

#include <string>

namespace aircraft {

// a -m "Garage\Name" "Sim\pilots\Name.mdl" "Sim\texture\Name.?af"
std::string PackCommandLine(const std::string& garageFolder, const std::string& simFolder, const std::string& name);

// e -mgm "Garage\Name" "Sim\texture\" "*.?af" "Sim\pilots\" "*.mdl"
std::string UnpackCommandLine(const std::string& garageFolder, const std::string& simFolder, const std::string& name);

// l "Garage\Name": the listing that tells which files an unpack would write.
std::string ListCommandLine(const std::string& garageFolder, const std::string& name);

} // namespace aircraft
