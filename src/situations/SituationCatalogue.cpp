// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/SituationCatalogue.h"

#include "fileops/TransferHelpers.h"
#include "platform/FileOps.h"
#include "platform/FileHeads.h"

#include <algorithm>
#include <unordered_set>

namespace situations {
namespace {

using Entries = std::vector<std::unique_ptr<TSituation>>;

Entries::iterator Find(Entries& entries, const TSituation* entry)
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

bool SituationCatalogue::IsSleeping(const TSituation& entry) const
{
    return std::any_of(sleeping_.begin(), sleeping_.end(), [&](const auto& e) { return e.get() == &entry; });
}

void SituationCatalogue::Move(const std::vector<TSituation*>& chosen, Entries& from, const std::string& fromFolder,
                              Entries& to, const std::string& toFolder, const MoveReport& report)
{
    for (TSituation* entry : chosen) {
        const auto at = Find(from, entry);
        if (at == from.end())
            continue;
        const MoveResult result = MoveFile(*entry, fromFolder, toFolder);
        if (result == MoveResult::Moved) {
            to.push_back(std::move(*at));
            from.erase(at);
        }
        report(*entry, result);
        if (result == MoveResult::Failed)
            return;
    }
}

void SituationCatalogue::Sleep(const std::vector<TSituation*>& chosen, const MoveReport& report)
{
    Move(chosen, available_, pilots_, sleeping_, garage_, report);
}

void SituationCatalogue::Wake(const std::vector<TSituation*>& chosen, const MoveReport& report)
{
    Move(chosen, sleeping_, garage_, available_, pilots_, report);
}

void SituationCatalogue::DeleteFiles(const std::vector<TSituation*>& chosen, const DeleteReport& report)
{
    for (TSituation* entry : chosen) {
        const std::string& folder = IsSleeping(*entry) ? garage_ : pilots_;
        const bool gone = fileops::DeleteMatchingFiles(folder, entry->FileName).Complete();
        report(*entry, gone ? DeleteResult::Deleted : DeleteResult::Failed);
    }
}

void SituationCatalogue::Remove(const std::vector<TSituation*>& gone)
{
    const std::unordered_set<const TSituation*> doomed(gone.begin(), gone.end());
    const auto isDoomed = [&](const std::unique_ptr<TSituation>& entry) { return doomed.count(entry.get()) > 0; };
    std::erase_if(available_, isDoomed);
    std::erase_if(sleeping_, isDoomed);
}

} // namespace situations
