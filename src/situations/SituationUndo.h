// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The undo steps of the Situation page: a sleep or wake (reversed by moving the files
// back through the catalogue) and a delete (reversed by putting the files back from the
// trash). Each first makes sure the files it left behind were not changed by another
// program since, and is all or nothing.

#include "history/UndoStep.h"
#include "history/UnchangedFiles.h"
#include "situations/SituationCatalogue.h"

#include <string>
#include <vector>

namespace situations {

class SituationMoveStep : public history::UndoStep {
public:
    // Made right after these files (names, in walk order) moved to the garage when
    // `slept`, else back to the pilots folder.
    SituationMoveStep(SituationCatalogue& catalogue, std::vector<std::string> fileNames, bool slept);

    messages::Message What() const override;
    history::StepOutcome Undo() override { return Move(!slept_); }
    history::StepOutcome Redo() override { return Move(slept_); }

private:
    history::StepOutcome Move(bool toSleep);
    std::vector<std::string> Paths(bool sleeping) const;

    SituationCatalogue& catalogue_;
    std::vector<std::string> fileNames_;
    bool slept_;
    history::UnchangedFiles left_;
};

class SituationDeleteStep : public history::UndoStep {
public:
    SituationDeleteStep(SituationCatalogue& catalogue, std::vector<SituationCatalogue::Trashed> trashed);

    messages::Message What() const override;
    history::StepOutcome Undo() override;
    history::StepOutcome Redo() override;

private:
    SituationCatalogue& catalogue_;
    std::vector<SituationCatalogue::Trashed> trashed_;
};

} // namespace situations
