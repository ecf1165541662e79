// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/InstallUndo.h"

#include "history/StepMessages.h"
#include "platform/WinPath.h"

namespace fs = std::filesystem;

namespace installer {
namespace {

// Keeps the order of the host paths, in the Windows-style form that UnchangedFiles::Take expects.
std::vector<std::string> WinPaths(const std::vector<fs::path>& hosts)
{
    std::vector<std::string> paths;
    for (const fs::path& host : hosts)
        paths.push_back(platform::ToWinPath(host));
    return paths;
}

} // namespace

InstallStep::InstallStep(std::size_t rows, std::vector<fs::path> created, std::vector<platform::TrashEntry> replaced)
    : rows_(rows), installed_(std::move(created)), replacedTrashed_(std::move(replaced))
{
    // Fingerprints the installed files right after the install; files already gone are not
    // watched.
    left_.Take(WinPaths(installed_));
}

messages::Message InstallStep::What() const
{
    // rows_ becomes the count (%n) of the step's name.
    return messages::Message::Counted(history::texts::AddonsInstalled, static_cast<long long>(rows_));
}

history::StepOutcome InstallStep::Undo()
{
    // Undo trashes the installed files and brings back the replaced ones; Redo passes the same
    // four lists in the opposite roles.
    return Swap(installed_, installedTrashed_, replacedTrashed_, replaced_);
}

history::StepOutcome InstallStep::Redo()
{
    return Swap(replaced_, replacedTrashed_, installedTrashed_, installed_);
}

history::StepOutcome InstallStep::Swap(std::vector<fs::path>& toTrash, std::vector<platform::TrashEntry>& trashedOut,
                                       std::vector<platform::TrashEntry>& fromTrash, std::vector<fs::path>& back)
{
    // Refuses before moving any file if a watched file changed.
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, history::texts::ChangedByAnotherProgram);
    std::vector<platform::TrashEntry> trashed;
    std::vector<fs::path> restored;
    // Puts back what this swap did so far; a file that goes back into the trash gets a
    // new entry there, which the list learns.
    const auto takeBack = [&] {
        // restored[i] came from fromTrash[i], so the new trash entry of a file that is trashed
        // again replaces its old entry; if trashing it fails, the old entry stays.
        for (std::size_t i = 0; i < restored.size(); ++i) {
            const platform::TrashResult again = platform::MoveHostFileToTrash(restored[i]);
            if (again.Ok())
                fromTrash[i] = again.entry;
        }
        // Failures here are ignored; putting things back goes as far as it can.
        for (const platform::TrashEntry& entry : trashed)
            platform::RestoreFromTrash(entry.info);
    };
    // Trashing comes before restoring; if the third file fails, only the first two are brought
    // back.
    for (const fs::path& file : toTrash) {
        const platform::TrashResult result = platform::MoveHostFileToTrash(file);
        if (!result.Ok()) {
            takeBack();
            return history::StepOutcome::Refused(platform::ToWinPath(file), history::texts::CannotGoToTrash);
        }
        trashed.push_back(result.entry);
    }
    for (const platform::TrashEntry& entry : fromTrash) {
        const platform::RestoreResult result = platform::RestoreFromTrash(entry.info);
        if (!result.Ok()) {
            takeBack();
            return history::StepOutcome::Refused(platform::ToWinPath(result.file),
                                                 history::texts::CannotComeBackFromTrash);
        }
        restored.push_back(result.original);
    }
    // After an Undo, installed_ is empty and installedTrashed_ holds the trash entries, while
    // replaced_ holds the restored paths and replacedTrashed_ is empty.
    trashedOut = std::move(trashed);
    toTrash.clear();
    back = std::move(restored);
    fromTrash.clear();
    // Watches the files now on disk, which are exactly the ones the next swap will trash.
    left_ = history::UnchangedFiles();
    left_.Take(WinPaths(back));
    return history::StepOutcome::Done();
}

} // namespace installer
