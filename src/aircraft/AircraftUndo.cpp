// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftUndo.h"

#include "history/StepMessages.h"
#include "platform/FileSearch.h"

namespace aircraft {
namespace {

const messages::Text& Why(TransferResult result)
{
    switch (result) {
    case TransferResult::NameClash:
        return history::texts::BelongsToAnotherAircraft;
    case TransferResult::ArchiverFailed:
        return history::texts::ArchiverFailedOnIt;
    case TransferResult::NothingToPack:
        return history::texts::NeitherModelNorTextures;
    case TransferResult::NoTrash:
        return history::texts::CannotGoToTrash;
    default:
        return history::texts::CannotBeMoved;
    }
}

// The file to name when an aircraft's operation failed: the other aircraft's file for
// a clash, the file without a trash, else the aircraft's ".air".
std::string Blocking(const TAircraft& entry, TransferResult result)
{
    if (result == TransferResult::NameClash && !entry.ClashFile.empty())
        return entry.ClashFile;
    if (result == TransferResult::NoTrash)
        return entry.UntrashableFile;
    return entry.Folder + "\\" + entry.FileName;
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

messages::Message AircraftMoveStep::What() const
{
    return messages::Message::Counted(slept_ ? history::texts::AircraftSlept : history::texts::AircraftWoken,
                                      static_cast<long long>(fileNames_.size()));
}

history::StepOutcome AircraftMoveStep::Move(bool toSleep)
{
    if (const std::string changed = left_.FirstChanged(); !changed.empty())
        return history::StepOutcome::Refused(changed, history::texts::ChangedByAnotherProgram);
    std::vector<TAircraft*> entries;
    for (const std::string& name : fileNames_) {
        TAircraft* entry = catalogue_.Find(name, !toSleep);
        if (!entry)
            return history::StepOutcome::Refused(name, history::texts::NotWhereLeft);
        entries.push_back(entry);
    }

    std::vector<TAircraft*> moved;
    const TAircraft* failed = nullptr;
    TransferResult failure = TransferResult::Ok;
    const auto note = [&](TAircraft& entry, TransferResult result) {
        if (result == TransferResult::Ok) {
            moved.push_back(&entry);
        } else {
            failed = &entry;
            failure = result;
        }
    };
    if (toSleep)
        catalogue_.Sleep(entries, note);
    else
        catalogue_.Wake(entries, note);
    if (failed) {
        // All or nothing: the aircraft moved before the one that failed go back.
        const history::StepOutcome refused = history::StepOutcome::Refused(Blocking(*failed, failure), Why(failure));
        const auto ignore = [](TAircraft&, TransferResult) {};
        if (toSleep)
            catalogue_.Wake(moved, ignore);
        else
            catalogue_.Sleep(moved, ignore);
        return refused;
    }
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
    std::string blocking;
    if (catalogue_.Restore(trashed_, blocking).empty() && !blocking.empty())
        return history::StepOutcome::Refused(blocking, history::texts::InTheWayOrNotInTrash);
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
            return history::StepOutcome::Refused(aircraft.fileName, history::texts::NotWherePutBack);
        entries.push_back(entry);
    }
    const TAircraft* failed = nullptr;
    TransferResult failure = TransferResult::Ok;
    // Deleting for good is never done without the user's own answer.
    const auto never = [](const TAircraft&, const std::string&) { return false; };
    std::vector<AircraftCatalogue::Trashed> again =
        catalogue_.DeleteFiles(entries, never, [&](TAircraft& entry, TransferResult result) {
            if (result != TransferResult::Ok && !failed) {
                failed = &entry;
                failure = result;
            }
        });
    if (failed) {
        const history::StepOutcome refused = history::StepOutcome::Refused(Blocking(*failed, failure), Why(failure));
        std::vector<platform::TrashEntry> files;
        for (const auto& aircraft : again)
            files.insert(files.end(), aircraft.files.begin(), aircraft.files.end());
        std::string ignored;
        fileops::RestoreAllOrNothing(files, ignored);
        return refused;
    }
    catalogue_.Remove(entries);
    trashed_ = std::move(again);
    return history::StepOutcome::Done();
}

messages::Message AircraftPanelStep::What() const
{
    return messages::Message(history::texts::PanelChanged, {title_});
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
        return history::StepOutcome::Refused(changed, history::texts::ChangedByAnotherProgram);
    TAircraft* entry = catalogue_.Find(fileName_, sleeping_);
    if (!entry)
        return history::StepOutcome::Refused(fileName_, history::texts::NotWhereItWas);
    const std::string path = entry->Folder + "\\" + entry->FileName;
    if (entry->SetPanel(panelChar) != SetPanelResult::Ok)
        return history::StepOutcome::Refused(path, history::texts::PanelNotWhereItWas);
    left_.Take({path});
    return history::StepOutcome::Done();
}

} // namespace aircraft
