// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/SituationUndo.h"

#include "history/StepMessages.h"

#include "fileops/TransferHelpers.h"

namespace situations {

SituationMoveStep::SituationMoveStep(SituationCatalogue& catalogue, std::vector<std::string> fileNames, bool slept)
    : catalogue_(catalogue)
    , fileNames_(std::move(fileNames))
    , slept_(slept)
{
    // Remembers the files where the move left them (the garage when `slept`, else the pilots
    // folder), so a later Undo or Redo can tell whether another program changed them.
    left_.Take(Paths(slept_));
}

// For names {"a.stn"} and `sleeping` true this gives {garage + "\a.stn"}.
std::vector<std::string> SituationMoveStep::Paths(bool sleeping) const
{
    std::vector<std::string> paths;
    for (const std::string& name : fileNames_)
        paths.push_back(catalogue_.Folder(sleeping) + "\\" + name);
    return paths;
}

messages::Message SituationMoveStep::What() const
{
    return messages::Message::Counted(slept_ ? history::texts::SituationsSlept : history::texts::SituationsWoken,
                                      static_cast<long long>(fileNames_.size()));
}

history::StepOutcome SituationMoveStep::Move(bool toSleep)
{
    // Refused, naming the first changed file, before anything is moved.
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, history::texts::ChangedByAnotherProgram);
    std::vector<TSituation*> entries;
    for (const std::string& name : fileNames_) {
        // The files must now be on the side opposite the target: to sleep they must be found in
        // the pilots folder, to wake in the garage.
        TSituation* entry = catalogue_.Find(name, !toSleep);
        if (!entry)
            return history::StepOutcome::Refused(catalogue_.Folder(!toSleep) + "\\" + name,
                                                 history::texts::NotWhereLeft);
        entries.push_back(entry);
    }
    std::vector<TSituation*> moved;
    std::string blocking;
    // Keeps what moved and the target-folder path of the first situation that did not, which names
    // the file in the way.
    const auto note = [&](TSituation& entry, const messages::Outcome& outcome) {
        if (outcome.IsDone())
            moved.push_back(&entry);
        else if (blocking.empty())
            blocking = catalogue_.Folder(toSleep) + "\\" + entry.FileName;
    };
    // No progress is passed, so the walk cannot be cancelled midway.
    if (toSleep)
        catalogue_.Sleep(entries, note);
    else
        catalogue_.Wake(entries, note);
    if (!blocking.empty()) {
        // All or nothing: what moved goes back.
        const auto ignore = [](TSituation&, const messages::Outcome&) {};
        // The reverse moves' outcomes are ignored; the step is refused either way.
        if (toSleep)
            catalogue_.Wake(moved, ignore);
        else
            catalogue_.Sleep(moved, ignore);
        return history::StepOutcome::Refused(blocking, history::texts::InTheWay);
    }
    // The files are now in the target folder, so that is what the next Undo or Redo checks.
    left_.Take(Paths(toSleep));
    return history::StepOutcome::Done();
}

SituationDeleteStep::SituationDeleteStep(SituationCatalogue& catalogue,
                                         std::vector<SituationCatalogue::Trashed> trashed)
    : catalogue_(catalogue)
    , trashed_(std::move(trashed))
{
}

messages::Message SituationDeleteStep::What() const
{
    return messages::Message::Counted(history::texts::SituationsDeleted, static_cast<long long>(trashed_.size()));
}

history::StepOutcome SituationDeleteStep::Undo()
{
    // Restore puts back all or none; on failure outcome.File() names the file in the way.
    if (const messages::Outcome outcome = catalogue_.Restore(trashed_); !outcome.IsDone())
        return history::StepOutcome::Refused(outcome.File(), history::texts::InTheWayOrNotInTrash);
    return history::StepOutcome::Done();
}

history::StepOutcome SituationDeleteStep::Redo()
{
    std::vector<TSituation*> entries;
    for (const SituationCatalogue::Trashed& situation : trashed_) {
        // Each situation must be on the side it was on when first deleted, as Restore put it back.
        TSituation* entry = catalogue_.Find(situation.fileName, situation.sleeping);
        if (!entry)
            return history::StepOutcome::Refused(situation.fileName, history::texts::NotWherePutBack);
        entries.push_back(entry);
    }
    std::string blocking;
    // A file no trash can take is never deleted for good, so it fails the redo.
    const auto never = [](const TSituation&, const std::string&) { return false; };
    std::vector<SituationCatalogue::Trashed> again =
        catalogue_.DeleteFiles(entries, never, [&](TSituation& entry, const messages::Outcome& outcome) {
            if (!outcome.IsDone() && blocking.empty())
                blocking = catalogue_.Folder(catalogue_.IsSleeping(entry)) + "\\" + entry.FileName;
        });
    if (!blocking.empty()) {
        // The entries are still in the catalogue here, so the files that did reach the trash go
        // back to their folders and the whole redo is undone.
        std::vector<platform::TrashEntry> files;
        for (const auto& situation : again)
            files.push_back(situation.file);
        fileops::RestoreAllOrNothing(files);
        return history::StepOutcome::Refused(blocking, history::texts::CannotGoToTrash);
    }
    // Entries are destroyed only once every file reached the trash.
    catalogue_.Remove(entries);
    // The new trash entries replace the old, so the next Undo restores from where this Redo put
    // the files.
    trashed_ = std::move(again);
    return history::StepOutcome::Done();
}

} // namespace situations
