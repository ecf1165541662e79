// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/SituationKind.h"

#include "platform/CodePage.h"

namespace situations {
namespace {

// The entries come from List(): each is a situation of this catalogue.
std::vector<TSituation*> Entries(const std::vector<addons::Listed>& chosen)
{
    // Keeps the order of `chosen`, so the catalogue walks and reports the situations in the order
    // they were picked.
    std::vector<TSituation*> entries;
    for (const addons::Listed& listed : chosen)
        entries.push_back(static_cast<TSituation*>(listed.entry));
    return entries;
}

} // namespace

addons::Listed SituationKind::ListedOf(TSituation& entry) const
{
    // The state is asked of the catalogue at the time of the call, so a situation reported after
    // its move shows the side its file is on then.
    return {&entry, entry.FileName, entry.Title,
            catalogue_.IsSleeping(entry) ? addons::State::Asleep : addons::State::Awake};
}

SituationCatalogue::Report SituationKind::Told(const Report& report) const
{
    // The lambda holds `report` by reference: it may only be used while the caller's report lives,
    // as it is in Sleep and Wake, which finish the walk before returning.
    return [this, &report](TSituation& entry, const messages::Outcome& outcome) { report(ListedOf(entry), outcome); };
}

std::vector<addons::Listed> SituationKind::List() const
{
    // Available situations come first, then sleeping ones, each side in the catalogue's own order.
    std::vector<addons::Listed> listed;
    for (const auto& entry : catalogue_.Available())
        listed.push_back({entry.get(), entry->FileName, entry->Title, addons::State::Awake});
    for (const auto& entry : catalogue_.Sleeping())
        listed.push_back({entry.get(), entry->FileName, entry->Title, addons::State::Asleep});
    return listed;
}

std::vector<std::string> SituationKind::FilesOf(const addons::Listed& entry) const
{
    // Where it is and where it goes: the pilots folder and the garage.
    return {catalogue_.Folder(false) + "\\" + entry.file, catalogue_.Folder(true) + "\\" + entry.file};
}

// Upper-casing with the ANSI code page makes "a.stn" and "A.STN" one key, as the folders would
// treat them.
std::string SituationKind::SetKey(const addons::Listed& entry) const
{
    // File names as the folders match them: ASCII letters without case.
    return platform::AnsiUpperCase(entry.file);
}

void SituationKind::Sleep(const std::vector<addons::Listed>& chosen, const Report& report,
                          fileops::BatchProgress& progress)
{
    catalogue_.Sleep(Entries(chosen), Told(report), progress);
}

void SituationKind::Wake(const std::vector<addons::Listed>& chosen, const Report& report,
                         fileops::BatchProgress& progress)
{
    catalogue_.Wake(Entries(chosen), Told(report), progress);
}

void SituationKind::Delete(const std::vector<addons::Listed>& chosen, const Report& report,
                           fileops::BatchProgress& progress)
{
    // With no confirmation, a file no trash can take is kept and reported as Failed
    // (fileops::NoTrashTakes); its entry stays listed.
    const auto never = [](const TSituation&, const std::string&) { return false; };
    std::vector<TSituation*> deleted;
    catalogue_.DeleteFiles(
        Entries(chosen), never,
        [&](TSituation& entry, const messages::Outcome& outcome) {
            report(ListedOf(entry), outcome);
            // Only situations whose file went are collected; they are destroyed after DeleteFiles
            // returns, so every entry is still alive while the walk reports it.
            if (outcome.IsDone())
                deleted.push_back(&entry);
        },
        progress);
    // The trash entries DeleteFiles returns are dropped here, so nothing is left to put these
    // files back with.
    catalogue_.Remove(deleted);
}

} // namespace situations
