// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The saved situations as one kind of add-on (addons::AddonKind), over the catalogue:
// a situation sleeps by its file moving into the garage and wakes by moving back.

#include "addons/AddonKind.h"
#include "situations/SituationCatalogue.h"

namespace situations {

class SituationKind final : public addons::AddonKind {
public:
    explicit SituationKind(SituationCatalogue& catalogue) : catalogue_(catalogue) {}

    const char* Word() const override { return "situation"; }
    std::vector<addons::Listed> List() const override;
    std::vector<std::string> FilesOf(const addons::Listed& entry) const override;
    std::string SetKey(const addons::Listed& entry) const override;
    void Sleep(const std::vector<addons::Listed>& chosen, const Report& report,
               fileops::BatchProgress& progress) override;
    void Wake(const std::vector<addons::Listed>& chosen, const Report& report,
              fileops::BatchProgress& progress) override;
    void Delete(const std::vector<addons::Listed>& chosen, const Report& report,
                fileops::BatchProgress& progress) override;

private:
    addons::Listed ListedOf(TSituation& entry) const;
    SituationCatalogue::Report Told(const Report& report) const;

    SituationCatalogue& catalogue_;
};

} // namespace situations
