// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/SituationCatalogue.h"

#include "fileops/TransferHelpers.h"
#include "platform/FileOps.h"
#include "platform/FileHeads.h"
#include "platform/FileSearch.h"
#include "platform/PathCache.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace situations {
namespace {

using Entries = std::vector<std::unique_ptr<TSituation>>;

Entries::iterator FindEntry(Entries& entries, const TSituation* entry)
{
    return std::find_if(entries.begin(), entries.end(), [entry](const auto& e) { return e.get() == entry; });
}

// Moves one situation's file between folders. A file of the same name in the target
// folder is another situation: replacing it would lose that one and leave two rows
// for one file, so the move is refused. The same file reached by another name (the
// garage set to the pilots folder) is no other situation.
MoveResult MoveFile(const TSituation& entry, const std::string& from, const std::string& to)
{
    const std::string target = to + "\\" + entry.FileName;
    if (platform::FileExists(target) && !platform::IsSameFile(from + "\\" + entry.FileName, target))
        return MoveResult::Refused;
    const fileops::MoveOutcome outcome = fileops::MoveMatchingFiles(from, entry.FileName, to);
    return outcome.matched > 0 && outcome.Complete() ? MoveResult::Moved : MoveResult::Failed;
}

} // namespace

void SituationCatalogue::Reset(const std::string& pilotsFolder, const std::string& garageFolder)
{
    available_.clear();
    sleeping_.clear();
    pilots_ = pilotsFolder;
    garage_ = garageFolder;
}

void SituationCatalogue::ReadFolder(bool sleeping, const ReadObserver& read)
{
    const std::string folder = (sleeping ? garage_ : pilots_) + "\\";
    Entries& entries = sleeping ? sleeping_ : available_;
    // One pass over the folder: each file's head is read as the search finds it.
    platform::ReadFileHeads(folder + "*.stn", TSituation::HeadBytes, [&](const platform::FoundFileHead& found) {
        auto entry = std::make_unique<TSituation>();
        entry->LoadHead(found.name, found.head);
        entries.push_back(std::move(entry));
        read(*entries.back(), entries.back()->FileName);
    });
}

bool SituationCatalogue::MatchesFolders() const
{
    for (const bool sleeping : {false, true}) {
        std::multiset<std::string> onDisk;
        for (const platform::FoundEntry& found : platform::FindFiles((sleeping ? garage_ : pilots_) + "\\*.stn"))
            onDisk.insert(found.name);
        std::multiset<std::string> listed;
        for (const auto& entry : sleeping ? sleeping_ : available_)
            listed.insert(entry->FileName);
        if (onDisk != listed)
            return false;
    }
    return true;
}

bool SituationCatalogue::IsSleeping(const TSituation& entry) const
{
    return std::any_of(sleeping_.begin(), sleeping_.end(), [&](const auto& e) { return e.get() == &entry; });
}

TSituation* SituationCatalogue::Find(const std::string& fileName, bool sleeping) const
{
    const Entries& entries = sleeping ? sleeping_ : available_;
    for (const auto& entry : entries) {
        if (entry->FileName == fileName)
            return entry.get();
    }
    return nullptr;
}

void SituationCatalogue::Move(const std::vector<TSituation*>& chosen, Entries& from, const std::string& fromFolder,
                              Entries& to, const std::string& toFolder, const MoveReport& report,
                              fileops::BatchProgress& progress)
{
    // Each situation looks at the same two folders many times over.
    const platform::PathCacheScope remembered;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TSituation* entry = chosen[i];
        const auto at = FindEntry(from, entry);
        if (at == from.end())
            continue;
        progress.Begin(i, chosen.size(), entry->FileName);
        const MoveResult result = MoveFile(*entry, fromFolder, toFolder);
        if (result == MoveResult::Moved) {
            to.push_back(std::move(*at));
            from.erase(at);
        }
        report(*entry, result);
        if (result == MoveResult::Failed || progress.Cancelled())
            return;
    }
}

void SituationCatalogue::Sleep(const std::vector<TSituation*>& chosen, const MoveReport& report,
                               fileops::BatchProgress& progress)
{
    Move(chosen, available_, pilots_, sleeping_, garage_, report, progress);
}

void SituationCatalogue::Wake(const std::vector<TSituation*>& chosen, const MoveReport& report,
                              fileops::BatchProgress& progress)
{
    Move(chosen, sleeping_, garage_, available_, pilots_, report, progress);
}

std::vector<SituationCatalogue::Trashed> SituationCatalogue::DeleteFiles(const std::vector<TSituation*>& chosen,
                                                                          const ConfirmForGood& confirm,
                                                                          const DeleteReport& report,
                                                                          fileops::BatchProgress& progress)
{
    std::vector<Trashed> trashed;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TSituation* entry = chosen[i];
        progress.Begin(i, chosen.size(), entry->FileName);
        const bool sleeping = IsSleeping(*entry);
        const std::string& folder = sleeping ? garage_ : pilots_;
        fileops::RemoveOutcome outcome = fileops::RemoveMatchingFiles(folder, entry->FileName, fileops::Removal::ToTrash);
        if (!outcome.noTrash.empty()) {
            if (!confirm(*entry, outcome.noTrash)) {
                report(*entry, DeleteResult::Kept);
                if (progress.Cancelled())
                    break;
                continue;
            }
            outcome = fileops::RemoveMatchingFiles(folder, entry->FileName, fileops::Removal::ForGood);
        }
        for (platform::TrashEntry& file : outcome.trashed)
            trashed.push_back({entry->FileName, sleeping, std::move(file)});
        report(*entry, outcome.Complete() ? DeleteResult::Deleted : DeleteResult::Failed);
        if (progress.Cancelled())
            break;
    }
    return trashed;
}

std::vector<TSituation*> SituationCatalogue::Restore(const std::vector<Trashed>& trashed, std::string& blocking)
{
    std::vector<platform::TrashEntry> files;
    for (const Trashed& situation : trashed)
        files.push_back(situation.file);
    if (!fileops::RestoreAllOrNothing(files, blocking))
        return {};
    std::vector<TSituation*> restored;
    for (const Trashed& situation : trashed) {
        Entries& entries = situation.sleeping ? sleeping_ : available_;
        auto entry = std::make_unique<TSituation>();
        entry->Load((situation.sleeping ? garage_ : pilots_) + "\\", situation.fileName);
        entries.push_back(std::move(entry));
        restored.push_back(entries.back().get());
    }
    return restored;
}

void SituationCatalogue::Remove(const std::vector<TSituation*>& gone)
{
    const std::unordered_set<const TSituation*> doomed(gone.begin(), gone.end());
    const auto isDoomed = [&](const std::unique_ptr<TSituation>& entry) { return doomed.count(entry.get()) > 0; };
    std::erase_if(available_, isDoomed);
    std::erase_if(sleeping_, isDoomed);
}

} // namespace situations
