// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftUndo.h"

#include "aircraft/AircraftMessages.h"
#include "fileops/FileopsMessages.h"
#include "fileops/TransferHelpers.h"
#include "platform/FileSearch.h"

#include <optional>

namespace aircraft {
namespace {

// The undo's own words for why an aircraft's operation failed, after the file its
// outcome names (the other aircraft's file for a clash, the file without a trash,
// else the aircraft's ".air").
std::string Why(const messages::Outcome& outcome)
{
    struct Said {
        const messages::Text* reason;
        const char* why;
    };
    static const Said said[] = {
        {&SameNameOnSleep, "belongs to another aircraft"},
        {&SameNameOnWake, "belongs to another aircraft"},
        {&MemberDiffers, "belongs to another aircraft"},
        {&ArchiveUnreadable, "belongs to another aircraft"},
        {&ArchiveOfAnother, "belongs to another aircraft"},
        {&ModelNotInArchive, "belongs to another aircraft"},
        {&ArchiverCouldNotPack, "the archiver failed on it"},
        {&ArchiverCouldNotUnpack, "the archiver failed on it"},
        {&NothingToPack, "has neither a model nor textures any more"},
        {&fileops::NoTrashTakes, "cannot go to the trash"},
    };
    for (const Said& entry : said) {
        if (outcome.Reason().Id() == entry.reason)
            return entry.why;
    }
    return "cannot be moved";
}

history::StepOutcome Refused(const messages::Outcome& outcome)
{
    return history::StepOutcome::Refused(outcome.File(), Why(outcome));
}

std::vector<std::string> FilesOfAll(AircraftCatalogue& catalogue, const std::vector<std::string>& fileNames,
                                    bool sleeping)
{
    std::vector<std::string> files;
    for (const std::string& name : fileNames) {
        if (const TAircraft* entry = catalogue.Find(name, sleeping)) {
            for (std::string& file : FilesOf(*entry))
                files.push_back(std::move(file));
        }
    }
    return files;
}

} // namespace

std::vector<std::string> FilesOf(const TAircraft& entry)
{
    const AircraftFolders& f = entry.Folders;
    if (entry.Sleeping)
        return {f.garage + "\\" + entry.FileName, f.garage + "\\" + entry.Name + ".lzh"};
    std::vector<std::string> files{f.pilots + "\\" + entry.FileName};
    for (const auto& model : platform::FindFiles(f.pilots + "\\" + entry.Name + ".mdl"))
        files.push_back(f.pilots + "\\" + model.name);
    for (const auto& texture : platform::FindFiles(f.texture + "\\" + entry.Name + ".?af"))
        files.push_back(f.texture + "\\" + texture.name);
    return files;
}

AircraftMoveStep::AircraftMoveStep(AircraftCatalogue& catalogue, std::vector<std::string> fileNames, bool slept)
    : catalogue_(catalogue)
    , fileNames_(std::move(fileNames))
    , slept_(slept)
{
    left_.Take(FilesOfAll(catalogue_, fileNames_, slept_));
}

std::string AircraftMoveStep::What() const
{
    return std::string(slept_ ? "Sleep" : "Wake") + " of " + history::Counted(fileNames_.size(), "Aircraft", "Aircraft");
}

history::StepOutcome AircraftMoveStep::Move(bool toSleep)
{
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, "was changed or removed by another program");
    std::vector<TAircraft*> entries;
    for (const std::string& name : fileNames_) {
        TAircraft* entry = catalogue_.Find(name, !toSleep);
        if (!entry)
            return history::StepOutcome::Refused(name, "is no longer where it was left");
        entries.push_back(entry);
    }

    std::vector<TAircraft*> moved;
    std::optional<messages::Outcome> failure;
    const auto note = [&](TAircraft& entry, const messages::Outcome& outcome) {
        if (outcome.IsDone())
            moved.push_back(&entry);
        else
            failure = outcome;
    };
    if (toSleep)
        catalogue_.Sleep(entries, note);
    else
        catalogue_.Wake(entries, note);
    if (failure) {
        // All or nothing: the aircraft moved before the one that failed go back.
        const auto ignore = [](TAircraft&, const messages::Outcome&) {};
        if (toSleep)
            catalogue_.Wake(moved, ignore);
        else
            catalogue_.Sleep(moved, ignore);
        return Refused(*failure);
    }
    left_.Take(FilesOfAll(catalogue_, fileNames_, toSleep));
    return history::StepOutcome::Done();
}

AircraftDeleteStep::AircraftDeleteStep(AircraftCatalogue& catalogue, std::vector<AircraftCatalogue::Trashed> trashed)
    : catalogue_(catalogue)
    , trashed_(std::move(trashed))
{
}

std::string AircraftDeleteStep::What() const
{
    return "Delete of " + history::Counted(trashed_.size(), "Aircraft", "Aircraft");
}

history::StepOutcome AircraftDeleteStep::Undo()
{
    if (const messages::Outcome outcome = catalogue_.Restore(trashed_); !outcome.IsDone())
        return history::StepOutcome::Refused(outcome.File(), "stands in the way, or is no longer in the trash");
    return history::StepOutcome::Done();
}

history::StepOutcome AircraftDeleteStep::Redo()
{
    std::vector<TAircraft*> entries;
    for (const AircraftCatalogue::Trashed& aircraft : trashed_) {
        if (!aircraft.listed)
            continue;
        TAircraft* entry = catalogue_.Find(aircraft.fileName, aircraft.sleeping);
        if (!entry)
            return history::StepOutcome::Refused(aircraft.fileName, "is no longer where it was put back");
        entries.push_back(entry);
    }
    std::optional<messages::Outcome> failure;
    // Deleting for good is never done without the user's own answer.
    const auto never = [](const TAircraft&, const std::string&) { return false; };
    std::vector<AircraftCatalogue::Trashed> again =
        catalogue_.DeleteFiles(entries, never, [&](TAircraft&, const messages::Outcome& outcome) {
            if (!outcome.IsDone() && !failure)
                failure = outcome;
        });
    if (failure) {
        std::vector<platform::TrashEntry> files;
        for (const auto& aircraft : again)
            files.insert(files.end(), aircraft.files.begin(), aircraft.files.end());
        // What went to the trash comes back; what cannot stays there, and the refusal
        // names the file that stopped the redo.
        fileops::RestoreAllOrNothing(files);
        return Refused(*failure);
    }
    catalogue_.Remove(entries);
    trashed_ = std::move(again);
    return history::StepOutcome::Done();
}

AircraftPanelStep::AircraftPanelStep(AircraftCatalogue& catalogue, const TAircraft& changed, uint8_t before)
    : catalogue_(catalogue)
    , fileName_(changed.FileName)
    , sleeping_(changed.Sleeping)
    , title_(changed.Title)
    , before_(before)
    , after_(changed.PanelChar)
{
    left_.Take({changed.Folder + "\\" + changed.FileName});
}

history::StepOutcome AircraftPanelStep::Write(uint8_t panelChar)
{
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, "was changed or removed by another program");
    TAircraft* entry = catalogue_.Find(fileName_, sleeping_);
    if (!entry)
        return history::StepOutcome::Refused(fileName_, "is no longer where it was");
    const std::string path = entry->Folder + "\\" + entry->FileName;
    if (entry->SetPanel(panelChar) != SetPanelResult::Ok)
        return history::StepOutcome::Refused(path, "no longer holds its panel where it did");
    left_.Take({path});
    return history::StepOutcome::Done();
}

} // namespace aircraft
