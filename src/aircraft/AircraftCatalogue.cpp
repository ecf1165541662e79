// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftCatalogue.h"

#include "aircraft/AirFileReader.h"
#include "platform/FileHeads.h"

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
    // One pass over the folder: each file's head is read as the search finds it.
    platform::ReadFileHeads(folder + "\\*.air", Fs5LayoutSize, [&](const platform::FoundFileHead& found) {
        auto entry = std::make_unique<TAircraft>();
        entry->LoadHead(found.name, folders, sleeping, found.head);
        entries_.push_back(std::move(entry));
        read(*entries_.back(), entries_.back()->FileName);
    });
}

void AircraftCatalogue::Walk(const std::vector<TAircraft*>& chosen,
                             TransferResult (TAircraft::*operation)(archiver::ArchiverLink&), const Report& report)
{
    for (TAircraft* entry : chosen) {
        const TransferResult result = (entry->*operation)(archiver_);
        report(*entry, result);
        if (result != TransferResult::Ok)
            return;
    }
}

void AircraftCatalogue::Sleep(const std::vector<TAircraft*>& chosen, const Report& report)
{
    Walk(chosen, &TAircraft::Pack, report);
}

void AircraftCatalogue::Wake(const std::vector<TAircraft*>& chosen, const Report& report)
{
    Walk(chosen, &TAircraft::Unpack, report);
}

void AircraftCatalogue::DeleteFiles(const std::vector<TAircraft*>& chosen, const Report& report)
{
    for (TAircraft* entry : chosen)
        report(*entry, entry->DeleteFiles());
}

void AircraftCatalogue::Remove(const std::vector<TAircraft*>& gone)
{
    const std::unordered_set<const TAircraft*> doomed(gone.begin(), gone.end());
    std::erase_if(entries_, [&](const std::unique_ptr<TAircraft>& entry) { return doomed.count(entry.get()) > 0; });
}

} // namespace aircraft
