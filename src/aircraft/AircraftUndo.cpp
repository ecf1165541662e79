// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftUndo.h"

#include "platform/FileSearch.h"

namespace aircraft {
namespace {

std::string Why(TransferResult result)
{
    switch (result) {
    case TransferResult::NameClash:
        return "belongs to another aircraft";
    case TransferResult::ArchiverFailed:
        return "the archiver failed on it";
    case TransferResult::NothingToPack:
        return "has neither a model nor textures any more";
    case TransferResult::NoTrash:
        return "cannot go to the trash";
    default:
        return "cannot be moved";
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

std::string AircraftDeleteStep::What() const
{
    return "Delete of " + history::Counted(trashed_.size(), "Aircraft", "Aircraft");
}

history::StepOutcome AircraftDeleteStep::Undo()
{
    std::string blocking;
    if (catalogue_.Restore(trashed_, blocking).empty() && !blocking.empty())
        return history::StepOutcome::Refused(blocking, "stands in the way, or is no longer in the trash");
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
