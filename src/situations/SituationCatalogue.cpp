// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/SituationCatalogue.h"

#include "fileops/FileopsMessages.h"
#include "fileops/TransferHelpers.h"
#include "platform/FileOps.h"
#include "platform/FileHeads.h"
#include "platform/FileSearch.h"
#include "platform/PathCache.h"
#include "situations/SituationMessages.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace situations {
namespace {

using Entries = std::vector<std::unique_ptr<TSituation>>;

Entries::iterator FindEntry(Entries& entries, const TSituation* entry)
{
    // Matches by object identity, not by file name, so entries with the same name are told apart.
    return std::find_if(entries.begin(), entries.end(), [entry](const auto& e) { return e.get() == entry; });
}

// Moves one situation's file between folders. A file of the same name in the target
// folder is another situation: replacing it would lose that one and leave two rows
// for one file, so the move is refused. The same file reached by another name (the
// garage set to the pilots folder) is no other situation.
messages::Outcome MoveFile(const TSituation& entry, const std::string& from, const std::string& to, bool waking)
{
    const std::string source = from + "\\" + entry.FileName;
    const std::string target = to + "\\" + entry.FileName;
    // The refusal names the target path; IsSameFile lets the move go on when both names reach one
    // file.
    if (platform::FileExists(target) && !platform::IsSameFile(source, target))
        return messages::Outcome::Failed(
            messages::Message(waking ? InPilotsAlready : InGarageAlready, {entry.FileName}), target);
    const fileops::MoveOutcome outcome = fileops::MoveMatchingFiles(from, entry.FileName, to);
    // A move that matched no file counts as failed, like one that moved only part; both report
    // NotMoved with the source path.
    if (outcome.matched > 0 && outcome.Complete())
        return messages::Outcome::Done();
    return messages::Outcome::Failed(messages::Message(NotMoved), source);
}

} // namespace

void SituationCatalogue::Reset(const std::string& pilotsFolder, const std::string& garageFolder)
{
    // Drops every entry, so pointers handed out earlier no longer point to live entries; the lists
    // stay empty until ReadFolder fills them.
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
        // Multisets compare names with their counts, so a file missing, added, or listed twice on
        // either side makes the lists stale.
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
    // An entry in neither list counts as awake.
    return std::any_of(sleeping_.begin(), sleeping_.end(), [&](const auto& e) { return e.get() == &entry; });
}

TSituation* SituationCatalogue::Find(const std::string& fileName, bool sleeping) const
{
    const Entries& entries = sleeping ? sleeping_ : available_;
    // Linear search by exact file name; the first match is returned.
    for (const auto& entry : entries) {
        if (entry->FileName == fileName)
            return entry.get();
    }
    return nullptr;
}

void SituationCatalogue::Move(const std::vector<TSituation*>& chosen, Entries& from, const std::string& fromFolder,
                              Entries& to, const std::string& toFolder, const Report& report,
                              fileops::BatchProgress& progress)
{
    // Each situation looks at the same two folders many times over.
    const platform::PathCacheScope remembered;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TSituation* entry = chosen[i];
        const auto at = FindEntry(from, entry);
        // An entry already moved, or one from the other list, is skipped with no progress step and
        // no report.
        if (at == from.end())
            continue;
        progress.Begin(i, chosen.size(), entry->FileName);
        // waking is true when moving into the awake list, which picks the refusal message.
        const messages::Outcome outcome = MoveFile(*entry, fromFolder, toFolder, &to == &available_);
        if (outcome.IsDone()) {
            // The owning pointer moves to the target list before the erase, so *entry stays alive
            // for the report below.
            to.push_back(std::move(*at));
            from.erase(at);
        }
        report(*entry, outcome);
        // A refusal only skips that situation; a failed move stops the run, as does a cancel, each
        // after the current one is reported.
        if (outcome.Reason().Id() == &NotMoved || progress.Cancelled())
            return;
    }
}

void SituationCatalogue::Sleep(const std::vector<TSituation*>& chosen, const Report& report,
                               fileops::BatchProgress& progress)
{
    Move(chosen, available_, pilots_, sleeping_, garage_, report, progress);
}

void SituationCatalogue::Wake(const std::vector<TSituation*>& chosen, const Report& report,
                              fileops::BatchProgress& progress)
{
    Move(chosen, sleeping_, garage_, available_, pilots_, report, progress);
}

std::vector<SituationCatalogue::Trashed> SituationCatalogue::DeleteFiles(const std::vector<TSituation*>& chosen,
                                                                          const ConfirmForGood& confirm,
                                                                          const Report& report,
                                                                          fileops::BatchProgress& progress)
{
    std::vector<Trashed> trashed;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TSituation* entry = chosen[i];
        progress.Begin(i, chosen.size(), entry->FileName);
        const bool sleeping = IsSleeping(*entry);
        const std::string& folder = sleeping ? garage_ : pilots_;
        fileops::Removal how = fileops::Removal::ToTrash;
        // The trash is tried first; noTrash names files the trash would not take.
        fileops::RemoveOutcome removal = fileops::RemoveMatchingFiles(folder, entry->FileName, how);
        if (!removal.noTrash.empty()) {
            // Declined: reported as failed and the rest go on, unless the run was cancelled.
            if (!confirm(*entry, removal.noTrash)) {
                report(*entry, messages::Outcome::Failed(
                                   messages::Message(fileops::NoTrashTakes, {removal.noTrash}), removal.noTrash));
                if (progress.Cancelled())
                    break;
                continue;
            }
            // Accepted: the files are removed again, this time for good.
            how = fileops::Removal::ForGood;
            removal = fileops::RemoveMatchingFiles(folder, entry->FileName, how);
        }
        // Each trashed file is kept with its name and list, so Restore can put it back where it
        // was.
        for (platform::TrashEntry& file : removal.trashed)
            trashed.push_back({entry->FileName, sleeping, std::move(file)});
        if (removal.Complete())
            report(*entry, messages::Outcome::Done());
        else
            report(*entry, messages::Outcome::Failed(
                               messages::Message(how == fileops::Removal::ToTrash ? fileops::NotAllTrashed
                                                                                  : fileops::NotAllDeleted),
                               folder + "\\" + entry->FileName));
        if (progress.Cancelled())
            break;
    }
    // The lists are left as they were; deleted entries are dropped with Remove.
    return trashed;
}

messages::Outcome SituationCatalogue::Restore(const std::vector<Trashed>& trashed)
{
    std::vector<platform::TrashEntry> files;
    for (const Trashed& situation : trashed)
        files.push_back(situation.file);
    // Restoring is all or nothing; on failure the lists are untouched.
    if (messages::Outcome outcome = fileops::RestoreAllOrNothing(files); !outcome.IsDone())
        return outcome;
    for (const Trashed& situation : trashed) {
        Entries& entries = situation.sleeping ? sleeping_ : available_;
        auto entry = std::make_unique<TSituation>();
        // Each restored file is read again into a new entry at the end of its list.
        entry->Load((situation.sleeping ? garage_ : pilots_) + "\\", situation.fileName);
        entries.push_back(std::move(entry));
    }
    return messages::Outcome::Done();
}

void SituationCatalogue::Remove(const std::vector<TSituation*>& gone)
{
    // A hash set of pointers makes each test a lookup rather than a scan of gone.
    const std::unordered_set<const TSituation*> doomed(gone.begin(), gone.end());
    const auto isDoomed = [&](const std::unique_ptr<TSituation>& entry) { return doomed.count(entry.get()) > 0; };
    // Erased entries are destroyed, so pointers to them, those in gone included, must not be used
    // afterwards.
    std::erase_if(available_, isDoomed);
    std::erase_if(sleeping_, isDoomed);
}

} // namespace situations
