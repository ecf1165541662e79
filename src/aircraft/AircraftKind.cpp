// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AircraftKind.h"

#include "aircraft/AircraftUndo.h"

#include "platform/CodePage.h"

namespace aircraft {
namespace {

// Wraps an aircraft in the generic listed form, keeping its pointer in `entry` so that Entries can
// cast it back, and taking Asleep or Awake from its Sleeping flag.
addons::Listed ListedOf(TAircraft& entry)
{
    return {&entry, entry.FileName, entry.Title, entry.Sleeping ? addons::State::Asleep : addons::State::Awake};
}

// The entries come from List(): each is an aircraft of this catalogue.
std::vector<TAircraft*> Entries(const std::vector<addons::Listed>& chosen)
{
    std::vector<TAircraft*> entries;
    for (const addons::Listed& listed : chosen)
        entries.push_back(static_cast<TAircraft*>(listed.entry));
    return entries;
}

AircraftCatalogue::Report Told(const addons::AddonKind::Report& report)
{
    // The lambda captures `report` by reference, so it is valid only while the caller's report
    // lives; Sleep and Wake use it within their own call.
    return [&report](TAircraft& entry, const messages::Outcome& outcome) { report(ListedOf(entry), outcome); };
}

} // namespace

// One listed entry per catalogue entry, in catalogue order.
std::vector<addons::Listed> AircraftKind::List() const
{
    std::vector<addons::Listed> listed;
    for (const auto& entry : catalogue_.Entries())
        listed.push_back(ListedOf(*entry));
    return listed;
}

std::vector<std::string> AircraftKind::FilesOf(const addons::Listed& entry) const
{
    // The cast holds only for an entry made by List, whose `entry` points at a TAircraft.
    return aircraft::FilesOf(*static_cast<const TAircraft*>(entry.entry));
}

// File names that differ only in case give one key: "cub.air" and "Cub.AIR" both give "CUB.AIR".
std::string AircraftKind::SetKey(const addons::Listed& entry) const
{
    // File names as the folders match them: ASCII letters without case.
    return platform::AnsiUpperCase(entry.file);
}

void AircraftKind::Sleep(const std::vector<addons::Listed>& chosen, const Report& report,
                         fileops::BatchProgress& progress)
{
    catalogue_.Sleep(Entries(chosen), Told(report), progress);
}

void AircraftKind::Wake(const std::vector<addons::Listed>& chosen, const Report& report,
                        fileops::BatchProgress& progress)
{
    catalogue_.Wake(Entries(chosen), Told(report), progress);
}

void AircraftKind::Delete(const std::vector<addons::Listed>& chosen, const Report& report,
                          fileops::BatchProgress& progress)
{
    // The predicate DeleteFiles gets answers false for every aircraft and file.
    const auto never = [](const TAircraft&, const std::string&) { return false; };
    std::vector<TAircraft*> deleted;
    catalogue_.DeleteFiles(
        Entries(chosen), never,
        [&](TAircraft& entry, const messages::Outcome& outcome) {
            report(ListedOf(entry), outcome);
            // Only aircraft whose delete was done are collected; a failed one stays in the
            // catalogue.
            if (outcome.IsDone())
                deleted.push_back(&entry);
        },
        progress);
    // Removal happens once, after the walk has reported every chosen aircraft.
    catalogue_.Remove(deleted);
}

} // namespace aircraft
