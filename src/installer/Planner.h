// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finds the add-ons in what users download and plans their install. Reads the
// members' headers, the heads of ".air" and ".stn" files for their titles, and the
// bytes of members whose name is already taken in the simulator, to tell "the same"
// from "differs"; writes nothing.
//
// An aircraft is a ".air" with the ".mdl" and ".?af" files of its base name, wherever
// each sits in the source's folders; a situation a ".stn"; a panel a ".pnl".
// Documents (".txt", ".doc", ".wri", ".diz", "read*") are listed unticked. Scenery
// (".bgl", and the other files of its folder) and anything else are listed as not
// installed, with the reason.

#include "installer/InstallTargets.h"
#include "installer/Plan.h"

#include <filesystem>
#include <vector>

namespace archiver {
class ArchiverLink;
}
namespace panels {
class TFSPanels;
}

namespace installer {

// Plans the install of `sources` (host paths of archives or folders) into `targets`;
// asleep: aircraft packed into the garage, situations into the garage. `archiver`
// reads LZH archives (null: none). `panelSet`, the FS95 panel set as loaded (null for
// none), is looked at for aircraft that bring their ".pnl", and the plan keeps it for
// the install. Throws SourceError when a source cannot be read or passes a limit.
Plan MakePlan(const std::vector<std::filesystem::path>& sources, const InstallTargets& targets,
              archiver::ArchiverLink* archiver, bool asleep, panels::TFSPanels* panelSet = nullptr);

} // namespace installer
