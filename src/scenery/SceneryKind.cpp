// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/SceneryKind.h"

#include "platform/Errors.h"
#include "scenery/SceneryMessages.h"

namespace scenery {
namespace {

addons::Listed ListedOf(TScenery& area)
{
    const addons::State state = area.GetState() == 0 ? addons::State::Asleep
                                : area.IsDefault()    ? addons::State::Default
                                                      : addons::State::Awake;
    return {&area, area.AreaText, area.Title, state};
}

} // namespace

std::vector<addons::Listed> SceneryKind::List() const
{
    std::vector<addons::Listed> listed;
    if (!library_.Loaded)
        return listed;
    for (const auto& area : library_.Entries())
        listed.push_back(ListedOf(*area));
    return listed;
}

std::string SceneryKind::SetKey(const addons::Listed& entry) const
{
    // A zero byte ends each text in the library, so none holds one.
    return entry.file + '\0' + entry.title;
}

void SceneryKind::Walk(const std::vector<addons::Listed>& chosen, const Report& report,
                       fileops::BatchProgress& progress, bool removes,
                       void (*change)(TVis& library, TScenery& area))
{
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // The entries come from List(): each is an area of this library.
        auto& area = static_cast<TScenery&>(*chosen[i].entry);
        progress.Begin(i, chosen.size(), area.Title);
        // Told as the area is after the change, or, for a delete, while it still is.
        const addons::Listed before = ListedOf(area);
        change(library_, area);
        report(removes ? before : ListedOf(area), messages::Outcome::Done());
        if (progress.Cancelled())
            return;
    }
}

void SceneryKind::Sleep(const std::vector<addons::Listed>& chosen, const Report& report,
                        fileops::BatchProgress& progress)
{
    Walk(chosen, report, progress, false, [](TVis&, TScenery& area) { area.Sleep(); });
}

void SceneryKind::Wake(const std::vector<addons::Listed>& chosen, const Report& report,
                       fileops::BatchProgress& progress)
{
    Walk(chosen, report, progress, false, [](TVis&, TScenery& area) { area.Wake(); });
}

void SceneryKind::Delete(const std::vector<addons::Listed>& chosen, const Report& report,
                         fileops::BatchProgress& progress)
{
    // An area is a record of the library: it goes with the next save, whose backup
    // keeps the record.
    Walk(chosen, report, progress, true, [](TVis& library, TScenery& area) { library.Remove(&area); });
}

std::optional<messages::Outcome> SceneryKind::Keep()
{
    if (!library_.Modified)
        return std::nullopt;
    try {
        library_.Save();
    } catch (const platform::PlatformError& e) {
        return messages::Outcome::Failed(
            e.Said().Empty() ? messages::Message(LibraryNotSaved, {std::string(e.what())}) : e.Said(),
            library_.FileName);
    }
    return messages::Outcome::Done();
}

} // namespace scenery
