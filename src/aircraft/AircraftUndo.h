// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The undo steps of the Aircraft page: a sleep or wake of the selected aircraft
// (reversed by the opposite walk of the catalogue), a delete (reversed by putting the
// files back from the trash) and a panel change (reversed by writing the old panel
// character). Each first makes sure the files it left behind were not changed by
// another program since, and is all or nothing.

#include "aircraft/AircraftCatalogue.h"
#include "history/UndoStep.h"
#include "history/UnchangedFiles.h"

#include <string>
#include <vector>

namespace aircraft {

class AircraftMoveStep : public history::UndoStep {
public:
    // Made right after the walk moved these aircraft (".air" file names, in walk order):
    // to the garage when `slept`, else back to the simulator.
    AircraftMoveStep(AircraftCatalogue& catalogue, std::vector<std::string> fileNames, bool slept);

    messages::Message What() const override;
    history::StepOutcome Undo() override { return Move(!slept_); }
    history::StepOutcome Redo() override { return Move(slept_); }

private:
    history::StepOutcome Move(bool toSleep);

    AircraftCatalogue& catalogue_;
    std::vector<std::string> fileNames_;
    bool slept_;
    history::UnchangedFiles left_;
};

class AircraftDeleteStep : public history::UndoStep {
public:
    // Made right after the delete walk, with what it put in the trash.
    AircraftDeleteStep(AircraftCatalogue& catalogue, std::vector<AircraftCatalogue::Trashed> trashed);

    messages::Message What() const override;
    history::StepOutcome Undo() override;
    history::StepOutcome Redo() override;

private:
    AircraftCatalogue& catalogue_;
    std::vector<AircraftCatalogue::Trashed> trashed_;
};

class AircraftPanelStep : public history::UndoStep {
public:
    // Made right after the panel character of the aircraft changed from `before`.
    AircraftPanelStep(AircraftCatalogue& catalogue, const TAircraft& changed, uint8_t before);

    messages::Message What() const override;
    history::StepOutcome Undo() override { return Write(before_); }
    history::StepOutcome Redo() override { return Write(after_); }

private:
    history::StepOutcome Write(uint8_t panelChar);

    AircraftCatalogue& catalogue_;
    std::string fileName_;
    bool sleeping_;
    std::string title_;
    uint8_t before_;
    uint8_t after_;
    history::UnchangedFiles left_;
};

// The files an aircraft has where it is now: ".air" and archive in the garage while it
// sleeps; ".air", model and textures in the simulator while it is available.
std::vector<std::string> FilesOf(const TAircraft& entry);

} // namespace aircraft
