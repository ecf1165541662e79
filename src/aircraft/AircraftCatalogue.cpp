// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftCatalogue.h"

#include "platform/FileSearch.h"

#include <algorithm>
#include <unordered_set>

namespace aircraft {

AircraftCatalogue::AircraftCatalogue(archiver::ArchiverLink& archiver)
    : archiver_(archiver)
{
}

void AircraftCatalogue::Clear()
{
    entries_.clear();
}

void AircraftCatalogue::ReadFolder(const AircraftFolders& folders, bool sleeping, const ReadObserver& read)
{
    const std::string& folder = sleeping ? folders.garage : folders.pilots;
    for (const platform::FoundEntry& found : platform::FindFiles(folder + "\\*.air")) {
        auto entry = std::make_unique<TAircraft>();
        entry->Load(found.name, folders, sleeping);
        entries_.push_back(std::move(entry));
        read(*entries_.back(), found.name);
    }
}

void AircraftCatalogue::Walk(const std::vector<TAircraft*>& chosen,
                             TransferResult (TAircraft::*operation)(archiver::ArchiverLink&), const Report& report,
                             fileops::BatchProgress& progress)
{
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        TAircraft* entry = chosen[i];
        progress.Begin(i, chosen.size(), entry->FileName);
        const TransferResult result = (entry->*operation)(archiver_);
        report(*entry, result);
        if (result != TransferResult::Ok || progress.Cancelled())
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

void AircraftCatalogue::DeleteFiles(const std::vector<TAircraft*>& chosen, const Report& report,
                                    fileops::BatchProgress& progress)
{
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        progress.Begin(i, chosen.size(), chosen[i]->FileName);
        report(*chosen[i], chosen[i]->DeleteFiles());
        if (progress.Cancelled())
            return;
    }
}

void AircraftCatalogue::Remove(const std::vector<TAircraft*>& gone)
{
    const std::unordered_set<const TAircraft*> doomed(gone.begin(), gone.end());
    std::erase_if(entries_, [&](const std::unique_ptr<TAircraft>& entry) { return doomed.count(entry.get()) > 0; });
}

} // namespace aircraft
