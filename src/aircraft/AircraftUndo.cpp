// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftUndo.h"

#include "aircraft/AircraftMessages.h"
#include "fileops/FileopsMessages.h"
#include "fileops/TransferHelpers.h"
#include "history/StepMessages.h"
#include "platform/FileSearch.h"

#include <optional>

namespace aircraft {
namespace {

// The undo's own words for why an aircraft's operation failed, after the file its
// outcome names (the other aircraft's file for a clash, the file without a trash,
// else the aircraft's ".air").
const messages::Text& Why(const messages::Outcome& outcome)
{
    struct Said {
        const messages::Text* reason;
        const messages::Text* why;
    };
    // Reasons are matched by the identity of their text (Id() against the address in the table),
    // not by wording; any reason not listed here, such as FileNotMoved or LeftAsleep, falls to
    // CannotBeMoved. For example, an outcome carrying SameNameOnWake gives
    // BelongsToAnotherAircraft.
    static const Said said[] = {
        {&SameNameOnSleep, &history::texts::BelongsToAnotherAircraft},
        {&SameNameOnWake, &history::texts::BelongsToAnotherAircraft},
        {&MemberDiffers, &history::texts::BelongsToAnotherAircraft},
        {&ArchiveUnreadable, &history::texts::BelongsToAnotherAircraft},
        {&ArchiveOfAnother, &history::texts::BelongsToAnotherAircraft},
        {&ModelNotInArchive, &history::texts::BelongsToAnotherAircraft},
        {&ArchiverCouldNotPack, &history::texts::ArchiverFailedOnIt},
        {&ArchiverCouldNotUnpack, &history::texts::ArchiverFailedOnIt},
        {&NothingToPack, &history::texts::NeitherModelNorTextures},
        {&fileops::NoTrashTakes, &history::texts::CannotGoToTrash},
    };
    for (const Said& entry : said) {
        if (outcome.Reason().Id() == entry.reason)
            return *entry.why;
    }
    return history::texts::CannotBeMoved;
}

history::StepOutcome Refused(const messages::Outcome& outcome)
{
    // The refusal names the file the outcome names, with the undo's wording from Why.
    return history::StepOutcome::Refused(outcome.File(), Why(outcome));
}

// A name not found in the given state is skipped without a word, so the list can be shorter than
// the aircraft named.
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

// A sleeping aircraft's archive, Name + ".lzh", is listed whether or not it exists; an available
// one gets only the model and textures the folder search finds.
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
    // Records the files of the state just reached, so that a later Undo or Redo can tell whether
    // another program changed them.
    left_.Take(FilesOfAll(catalogue_, fileNames_, slept_));
}

messages::Message AircraftMoveStep::What() const
{
    return messages::Message::Counted(slept_ ? history::texts::AircraftSlept : history::texts::AircraftWoken,
                                      static_cast<long long>(fileNames_.size()));
}

history::StepOutcome AircraftMoveStep::Move(bool toSleep)
{
    // The check comes before anything is looked up or moved, so a changed file refuses the step
    // with nothing touched.
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, history::texts::ChangedByAnotherProgram);
    std::vector<TAircraft*> entries;
    for (const std::string& name : fileNames_) {
        // Each aircraft must now be in the opposite state: an Undo of a sleep (toSleep false)
        // looks among the sleeping ones.
        TAircraft* entry = catalogue_.Find(name, !toSleep);
        // One missing aircraft refuses the whole step before any is moved.
        if (!entry)
            return history::StepOutcome::Refused(name, history::texts::NotWhereLeft);
        entries.push_back(entry);
    }

    std::vector<TAircraft*> moved;
    std::optional<messages::Outcome> failure;
    // `failure` keeps the latest failed outcome, since each failure overwrites the one before.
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
        // The outcomes of the way back are ignored; the refusal reports the first walk's failure.
        if (toSleep)
            catalogue_.Wake(moved, ignore);
        else
            catalogue_.Sleep(moved, ignore);
        return Refused(*failure);
    }
    // The files of the new state replace the old ones for the next check.
    left_.Take(FilesOfAll(catalogue_, fileNames_, toSleep));
    return history::StepOutcome::Done();
}

AircraftDeleteStep::AircraftDeleteStep(AircraftCatalogue& catalogue, std::vector<AircraftCatalogue::Trashed> trashed)
    : catalogue_(catalogue)
    , trashed_(std::move(trashed))
{
}

messages::Message AircraftDeleteStep::What() const
{
    return messages::Message::Counted(history::texts::AircraftDeleted, static_cast<long long>(trashed_.size()));
}

history::StepOutcome AircraftDeleteStep::Undo()
{
    // On failure the refusal names the file the restore stopped at.
    if (const messages::Outcome outcome = catalogue_.Restore(trashed_); !outcome.IsDone())
        return history::StepOutcome::Refused(outcome.File(), history::texts::InTheWayOrNotInTrash);
    return history::StepOutcome::Done();
}

history::StepOutcome AircraftDeleteStep::Redo()
{
    std::vector<TAircraft*> entries;
    for (const AircraftCatalogue::Trashed& aircraft : trashed_) {
        // Records not listed are neither looked up nor handed to DeleteFiles.
        if (!aircraft.listed)
            continue;
        TAircraft* entry = catalogue_.Find(aircraft.fileName, aircraft.sleeping);
        // A missing aircraft refuses the redo before any file goes to the trash.
        if (!entry)
            return history::StepOutcome::Refused(aircraft.fileName, history::texts::NotWherePutBack);
        entries.push_back(entry);
    }
    std::optional<messages::Outcome> failure;
    // Deleting for good is never done without the user's own answer.
    const auto never = [](const TAircraft&, const std::string&) { return false; };
    std::vector<AircraftCatalogue::Trashed> again =
        catalogue_.DeleteFiles(entries, never, [&](TAircraft&, const messages::Outcome& outcome) {
            // Only the first failure is kept, unlike Move, which keeps the latest.
            if (!outcome.IsDone() && !failure)
                failure = outcome;
        });
    // `again` holds what this redo put in the trash, including the aircraft trashed before the
    // failure.
    if (failure) {
        std::vector<platform::TrashEntry> files;
        for (const auto& aircraft : again)
            files.insert(files.end(), aircraft.files.begin(), aircraft.files.end());
        // What went to the trash comes back; what cannot stays there, and the refusal
        // names the file that stopped the redo.
        fileops::RestoreAllOrNothing(files);
        return Refused(*failure);
    }
    // Removal from the catalogue and the new trash records happen only when every delete was done;
    // the next Undo restores what this redo trashed.
    catalogue_.Remove(entries);
    trashed_ = std::move(again);
    return history::StepOutcome::Done();
}

messages::Message AircraftPanelStep::What() const
{
    return messages::Message(history::texts::PanelChanged, {title_});
}

// `after_` is read from the aircraft, which already holds the new panel character.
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
        return history::StepOutcome::Refused(changed, history::texts::ChangedByAnotherProgram);
    // The aircraft is found by the file name and state recorded at construction.
    TAircraft* entry = catalogue_.Find(fileName_, sleeping_);
    if (!entry)
        return history::StepOutcome::Refused(fileName_, history::texts::NotWhereItWas);
    const std::string path = entry->Folder + "\\" + entry->FileName;
    // Any result other than Ok refuses, naming the ".air" path.
    if (entry->SetPanel(panelChar) != SetPanelResult::Ok)
        return history::StepOutcome::Refused(path, history::texts::PanelNotWhereItWas);
    // The written file becomes the one checked by the next Write.
    left_.Take({path});
    return history::StepOutcome::Done();
}

} // namespace aircraft
