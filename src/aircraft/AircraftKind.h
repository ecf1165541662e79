// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The aircraft as one kind of add-on (addons::AddonKind), over the catalogue: an
// aircraft sleeps packed into the garage and wakes unpacked from it.

#include "addons/AddonKind.h"
#include "aircraft/AircraftCatalogue.h"

namespace aircraft {

class AircraftKind final : public addons::AddonKind {
public:
    explicit AircraftKind(AircraftCatalogue& catalogue) : catalogue_(catalogue) {}

    const char* Word() const override { return "aircraft"; }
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
    AircraftCatalogue& catalogue_;
};

} // namespace aircraft
