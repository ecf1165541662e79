// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The undo step of a finished install: undone, the files it wrote go to the trash and
// the files it replaced come back from the trash; done again, the other way round.
// Each way first makes sure that the files it is to move were not changed since, and
// is all or nothing. Panel set entries the install added stay: removing one could
// take a panel from an aircraft installed by hand since.

#include "history/UndoStep.h"
#include "history/UnchangedFiles.h"
#include "platform/Trash.h"

#include <filesystem>
#include <string>
#include <vector>

namespace installer {

class InstallStep final : public history::UndoStep {
public:
    // Made right after an install of `rows` add-ons that created `created` (host paths)
    // and moved `replaced` to the trash (InstallResult).
    InstallStep(std::size_t rows, std::vector<std::filesystem::path> created,
                std::vector<platform::TrashEntry> replaced);

    // "Install of 3 Add-ons".
    messages::Message What() const override;
    history::StepOutcome Undo() override;
    history::StepOutcome Redo() override;

private:
    // Moves `toTrash` to the trash and brings `fromTrash` back, or nothing. The entries
    // of the files moved in and out are swapped into the two lists.
    history::StepOutcome Swap(std::vector<std::filesystem::path>& toTrash, std::vector<platform::TrashEntry>& trashedOut,
                              std::vector<platform::TrashEntry>& fromTrash, std::vector<std::filesystem::path>& back);

    std::size_t rows_;
    std::vector<std::filesystem::path> installed_; // there while the install stands
    std::vector<platform::TrashEntry> installedTrashed_; // in the trash while it is undone
    std::vector<std::filesystem::path> replaced_;  // there while it is undone
    std::vector<platform::TrashEntry> replacedTrashed_; // in the trash while the install stands
    history::UnchangedFiles left_;
};

} // namespace installer
