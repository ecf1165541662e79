// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Installs what a plan's ticked rows say, all or nothing.
//
// Every file is first written in full under a temporary name of ours in its target
// folder (the archiver packs what goes asleep into the garage), then the file systems
// are flushed once, and only then does each file get its name, a file it replaces
// going to the trash first. A failure or a Cancel at any step takes back everything
// this install did: its files are removed, the replaced ones come back from the
// trash, folders it made are removed. The sources are only read.
//
// The caller holds the writer lock of the installation while this runs.

#include "fileops/BatchProgress.h"
#include "installer/Plan.h"
#include "messages/Outcome.h"
#include "platform/Trash.h"

#include <filesystem>
#include <vector>

namespace archiver {
class ArchiverLink;
}

namespace installer {

struct InstallResult {
    messages::Outcome outcome = messages::Outcome::Done();
    std::size_t rows = 0; // add-ons installed
    // What a finished install did, for its undo step: the files it created (host
    // paths), and the files it replaced, now in the trash.
    std::vector<std::filesystem::path> created;
    std::vector<platform::TrashEntry> trashed;
};

// Installs the rows of `plan` that go (PlanRow::Goes), reading the sources again.
// `archiver` reads LZH sources and packs what goes asleep. `progress` hears of each
// member as it is written and is asked after each whether to stop.
InstallResult Install(const Plan& plan, archiver::ArchiverLink* archiver,
                      fileops::BatchProgress& progress = fileops::Unwatched());

} // namespace installer
