// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The scenery areas of the library in use as one kind of add-on (addons::AddonKind):
// an area sleeps and wakes by its state in the library, which Keep() saves; a delete
// takes its record out of the library. Without a loaded library there are none.

#include "addons/AddonKind.h"
#include "scenery/TVis.h"

namespace scenery {

class SceneryKind final : public addons::AddonKind {
public:
    explicit SceneryKind(TVis& library) : library_(library) {}

    const char* Word() const override { return "scenery"; }
    std::vector<addons::Listed> List() const override;
    // Both texts of the area: a set holds an area by them.
    std::string SetKey(const addons::Listed& entry) const override;
    // "TITLE (AREA TEXT)": titles alone repeat.
    std::string Named(const addons::Listed& entry) const override { return entry.title + " (" + entry.file + ")"; }
    void Sleep(const std::vector<addons::Listed>& chosen, const Report& report,
               fileops::BatchProgress& progress) override;
    void Wake(const std::vector<addons::Listed>& chosen, const Report& report,
              fileops::BatchProgress& progress) override;
    void Delete(const std::vector<addons::Listed>& chosen, const Report& report,
                fileops::BatchProgress& progress) override;
    // Saves the library with its backup when it was changed.
    std::optional<messages::Outcome> Keep() override;

private:
    // Changing an area in memory cannot fail: each is done, and told by its title.
    // `removes`: the change destroys the area.
    void Walk(const std::vector<addons::Listed>& chosen, const Report& report, fileops::BatchProgress& progress,
              bool removes, void (*change)(TVis& library, TScenery& area));

    TVis& library_;
};

} // namespace scenery
