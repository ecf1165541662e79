// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftCatalogue.h"

#include "aircraft/AirFileReader.h"
#include "fileops/FileopsMessages.h"
#include "fileops/TransferHelpers.h"
#include "platform/FileHeads.h"
#include "platform/FileSearch.h"
#include "platform/PathCache.h"

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

namespace aircraft {

AircraftCatalogue::AircraftCatalogue(archiver::ArchiverLink& archiver)
    : archiver_(archiver)
{
}

// Destroying the entries leaves every TAircraft pointer handed out before, in a report or a chosen
// list, dangling.
void AircraftCatalogue::Clear()
{
    entries_.clear();
}

void AircraftCatalogue::ReadFolder(const AircraftFolders& folders, bool sleeping, const ReadObserver& read)
{
    // `sleeping` picks the garage, else the pilots folder, and is passed on to each entry loaded
    // from it.
    const std::string& folder = sleeping ? folders.garage : folders.pilots;
    // One pass over the folder: each file's head is read as the search finds it.
    platform::ReadFileHeads(folder + "\\*.air", Fs5LayoutSize, [&](const platform::FoundFileHead& found) {
        // The entry joins entries_ before the observer hears of it, so the reference it gets lives
        // as long as the entry; a throw from LoadHead drops only this one.
        auto entry = std::make_unique<TAircraft>();
        entry->LoadHead(found.name, folders, sleeping, found.head);
        entries_.push_back(std::move(entry));
        read(*entries_.back(), entries_.back()->FileName);
    });
}

bool AircraftCatalogue::MatchesFolders(const AircraftFolders& folders) const
{
    // Pairs of (sleeping, name): a file moved between folders changes its pair, so the sets differ
    // even when the count is unchanged; names compare byte for byte.
    std::multiset<std::pair<bool, std::string>> onDisk;
    for (const bool sleeping : {false, true}) {
        for (const platform::FoundEntry& found :
             platform::FindFiles((sleeping ? folders.garage : folders.pilots) + "\\*.air"))
            onDisk.emplace(sleeping, found.name);
    }
    std::multiset<std::pair<bool, std::string>> listed;
    for (const auto& entry : entries_)
        listed.emplace(entry->Sleeping, entry->FileName);
    return onDisk == listed;
}

void AircraftCatalogue::Walk(const std::vector<TAircraft*>& chosen,
                             messages::Outcome (TAircraft::*operation)(archiver::ArchiverLink&), const Report& report,
                             fileops::BatchProgress& progress)
{
    // Each aircraft looks at the same three folders many times over.
    const platform::PathCacheScope remembered;
    // The report comes before the stop test, so the entry that failed or was in hand at a Cancel
    // is always reported; with three chosen and the second failing, the third is never begun.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TAircraft* entry = chosen[i];
        progress.Begin(i, chosen.size(), entry->FileName);
        const messages::Outcome outcome = (entry->*operation)(archiver_);
        report(*entry, outcome);
        if (!outcome.IsDone() || progress.Cancelled())
            return;
    }
}

void AircraftCatalogue::Sleep(const std::vector<TAircraft*>& chosen, const Report& report,
                              fileops::BatchProgress& progress)
{
    Walk(chosen, &TAircraft::Pack, report, progress);
}

void AircraftCatalogue::Wake(const std::vector<TAircraft*>& chosen, const Report& report,
                             fileops::BatchProgress& progress)
{
    Walk(chosen, &TAircraft::Unpack, report, progress);
}

std::vector<AircraftCatalogue::Trashed> AircraftCatalogue::DeleteFiles(const std::vector<TAircraft*>& chosen,
                                                                        const ConfirmForGood& confirm,
                                                                        const Report& report,
                                                                        fileops::BatchProgress& progress)
{
    std::vector<Trashed> trashed;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TAircraft* entry = chosen[i];
        progress.Begin(i, chosen.size(), entry->FileName);
        // The first delete fills record.files with what reached the trash; the second, for good,
        // is given no list.
        Trashed record{entry->FileName, entry->Sleeping, entry->Folders, {}};
        messages::Outcome outcome = entry->DeleteFiles(fileops::Removal::ToTrash, &record.files);
        // Only the NoTrashTakes reason, matched by its message's identity, leads to the question;
        // any other failure is reported as it stands.
        if (outcome.Reason().Id() == &fileops::NoTrashTakes && confirm(*entry, outcome.File()))
            outcome = entry->DeleteFiles(fileops::Removal::ForGood);
        record.listed = outcome.IsDone();
        // An aircraft with nothing in the trash is left out of the result; a failure does not end
        // the loop, only a Cancel after the report does.
        if (!record.files.empty())
            trashed.push_back(std::move(record));
        report(*entry, outcome);
        if (progress.Cancelled())
            break;
    }
    return trashed;
}

messages::Outcome AircraftCatalogue::Restore(const std::vector<Trashed>& trashed)
{
    // All files go to RestoreAllOrNothing in one list, so one failure leaves every aircraft in the
    // trash and none is listed again.
    std::vector<platform::TrashEntry> files;
    for (const Trashed& aircraft : trashed)
        files.insert(files.end(), aircraft.files.begin(), aircraft.files.end());
    if (messages::Outcome outcome = fileops::RestoreAllOrNothing(files); !outcome.IsDone())
        return outcome;
    for (const Trashed& aircraft : trashed) {
        if (!aircraft.listed)
            continue; // its entry stayed listed: its ".air" never left
        auto entry = std::make_unique<TAircraft>();
        // A throw here comes after the files are back; the entry is appended to entries_, not
        // returned to its former place.
        entry->Load(aircraft.fileName, aircraft.folders, aircraft.sleeping);
        entries_.push_back(std::move(entry));
    }
    return messages::Outcome::Done();
}

// First match wins; the name is compared exactly, unlike AddonKind::Find, which ignores ASCII
// case.
TAircraft* AircraftCatalogue::Find(const std::string& fileName, bool sleeping) const
{
    for (const auto& entry : entries_) {
        if (entry->FileName == fileName && entry->Sleeping == sleeping)
            return entry.get();
    }
    return nullptr;
}

void AircraftCatalogue::Remove(const std::vector<TAircraft*>& gone)
{
    // A hash set of the doomed addresses makes the erase one pass; pointers not held here, or
    // given twice, change nothing.
    const std::unordered_set<const TAircraft*> doomed(gone.begin(), gone.end());
    std::erase_if(entries_, [&](const std::unique_ptr<TAircraft>& entry) { return doomed.count(entry.get()) > 0; });
}

} // namespace aircraft
