// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A look through the garage of the simulator in use, changing nothing: every archive
// is tested (each member decoded and its CRC compared, through the archiver's "t"),
// and archives and ".air" files are paired by base name, as the wake pairs them.
// What the user learns: which archives are damaged and why, which archives have no
// ".air" (no aircraft lists them, so nothing ever wakes them), which ".air" files have
// no archive (listed as sleeping, but a wake would fail), and which archives hold
// neither the model nor a texture of their aircraft (a wake would bring back nothing).

#include "aircraft/AircraftFolders.h"
#include "fileops/BatchProgress.h"

#include <string>
#include <vector>

namespace archiver {
class ArchiverLink;
}

namespace aircraft {

struct GarageReport {
    struct Damaged {
        std::string archive; // file name in the garage
        std::string member;  // the member that failed; empty when the failure is the archive's
        std::string reason;  // the archiver's words
        bool operator==(const Damaged&) const = default;
    };
    std::vector<Damaged> damaged;
    std::vector<std::string> archivesWithoutAir;      // archive file names
    std::vector<std::string> airWithoutArchive;       // ".air" file names
    std::vector<std::string> archivesWithoutAircraft; // archive file names
    std::size_t archives = 0;  // archives tested
    std::size_t airFiles = 0;  // ".air" files found
    bool cancelled = false;    // stopped before every archive was tested
};

// Checks the garage `folders.garage`, one archive per progress item, in the order of
// the folder search; the lists of the report are in that order too. A Cancel ends the
// testing after the archive in hand; the pairing of names is reported whole either way.
GarageReport CheckGarage(const AircraftFolders& folders, archiver::ArchiverLink& archiver,
                         fileops::BatchProgress& progress);

} // namespace aircraft
