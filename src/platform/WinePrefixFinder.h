// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding the Wine prefixes that hold one of the two simulators.
//
// A simulator is installed in a prefix when its drive_c holds the folder the
// simulator is installed to by default, "FSFW" for FS95 or "Fltsim5" for FS 5.1, in
// any case (Wine finds "C:\FSFW" in a folder "fsfw" as well), and that folder holds a
// "pilots" folder, where both keep their aircraft and situations. An empty "FSFW"
// left behind by an uninstaller is no installation.
//
// Launchers keep one prefix per game in folders of their own; these are searched,
// in this order, below the home folder:
//   ~/.wine*                                   (Wine's default and the usual variants)
//   ~/.local/share/wineprefixes/*               (winetricks)
//   ~/.PlayOnLinux/wineprefix/*                 (PlayOnLinux)
//   ~/.local/share/bottles/bottles/*            (Bottles)
//   ~/.var/app/com.usebottles.bottles/data/bottles/bottles/*   (Bottles from Flatpak)
//   ~/Games/*                                   (Lutris)

#include <filesystem>
#include <vector>

namespace platform {

struct SimulatorsFound {
    bool fs95 = false;
    bool fs5 = false;

    bool Any() const { return fs95 || fs5; }
};

struct FoundPrefix {
    std::filesystem::path prefix; // as found below the home folder, symbolic links kept
    SimulatorsFound simulators;
};

// Which of the two simulators the prefix's drive_c holds. A missing or unreadable
// folder holds none; never throws.
SimulatorsFound SimulatorsInPrefix(const std::filesystem::path& prefix);

// Every prefix in the places above that holds a simulator, in the order of the places
// and by name within one place. A prefix reached twice (a link to another) is listed
// once, where it is first met. Unreadable folders are skipped; never throws.
std::vector<FoundPrefix> FindSimulatorPrefixes(const std::filesystem::path& home);

} // namespace platform
