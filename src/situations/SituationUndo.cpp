// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/SituationUndo.h"

#include "fileops/TransferHelpers.h"

namespace situations {

SituationMoveStep::SituationMoveStep(SituationCatalogue& catalogue, std::vector<std::string> fileNames, bool slept)
    : catalogue_(catalogue)
    , fileNames_(std::move(fileNames))
    , slept_(slept)
{
    left_.Take(Paths(slept_));
}

std::vector<std::string> SituationMoveStep::Paths(bool sleeping) const
{
    std::vector<std::string> paths;
    for (const std::string& name : fileNames_)
        paths.push_back(catalogue_.Folder(sleeping) + "\\" + name);
    return paths;
}

std::string SituationMoveStep::What() const
{
    return std::string(slept_ ? "Sleep" : "Wake") + " of " + history::Counted(fileNames_.size(), "Situation", "Situations");
}

history::StepOutcome SituationMoveStep::Move(bool toSleep)
{
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, "was changed or removed by another program");
    std::vector<TSituation*> entries;
    for (const std::string& name : fileNames_) {
        TSituation* entry = catalogue_.Find(name, !toSleep);
        if (!entry)
            return history::StepOutcome::Refused(catalogue_.Folder(!toSleep) + "\\" + name,
                                                 "is no longer where it was left");
        entries.push_back(entry);
    }
    std::vector<TSituation*> moved;
    std::string blocking;
    const auto note = [&](TSituation& entry, const messages::Outcome& outcome) {
        if (outcome.IsDone())
            moved.push_back(&entry);
        else if (blocking.empty())
            blocking = catalogue_.Folder(toSleep) + "\\" + entry.FileName;
    };
    if (toSleep)
        catalogue_.Sleep(entries, note);
    else
        catalogue_.Wake(entries, note);
    if (!blocking.empty()) {
        // All or nothing: what moved goes back.
        const auto ignore = [](TSituation&, const messages::Outcome&) {};
        if (toSleep)
            catalogue_.Wake(moved, ignore);
        else
            catalogue_.Sleep(moved, ignore);
        return history::StepOutcome::Refused(blocking, "stands in the way");
    }
    left_.Take(Paths(toSleep));
    return history::StepOutcome::Done();
}

SituationDeleteStep::SituationDeleteStep(SituationCatalogue& catalogue,
                                         std::vector<SituationCatalogue::Trashed> trashed)
    : catalogue_(catalogue)
    , trashed_(std::move(trashed))
{
}

std::string SituationDeleteStep::What() const
{
    return "Delete of " + history::Counted(trashed_.size(), "Situation", "Situations");
}

history::StepOutcome SituationDeleteStep::Undo()
{
    if (const messages::Outcome outcome = catalogue_.Restore(trashed_); !outcome.IsDone())
        return history::StepOutcome::Refused(outcome.File(), "stands in the way, or is no longer in the trash");
    return history::StepOutcome::Done();
}

history::StepOutcome SituationDeleteStep::Redo()
{
    std::vector<TSituation*> entries;
    for (const SituationCatalogue::Trashed& situation : trashed_) {
        TSituation* entry = catalogue_.Find(situation.fileName, situation.sleeping);
        if (!entry)
            return history::StepOutcome::Refused(situation.fileName, "is no longer where it was put back");
        entries.push_back(entry);
    }
    std::string blocking;
    const auto never = [](const TSituation&, const std::string&) { return false; };
    std::vector<SituationCatalogue::Trashed> again =
        catalogue_.DeleteFiles(entries, never, [&](TSituation& entry, const messages::Outcome& outcome) {
            if (!outcome.IsDone() && blocking.empty())
                blocking = catalogue_.Folder(catalogue_.IsSleeping(entry)) + "\\" + entry.FileName;
        });
    if (!blocking.empty()) {
        std::vector<platform::TrashEntry> files;
        for (const auto& situation : again)
            files.push_back(situation.file);
        fileops::RestoreAllOrNothing(files);
        return history::StepOutcome::Refused(blocking, "cannot go to the trash");
    }
    catalogue_.Remove(entries);
    trashed_ = std::move(again);
    return history::StepOutcome::Done();
}

} // namespace situations
