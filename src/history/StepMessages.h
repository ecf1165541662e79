// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the steps of the undo history are called in the Edit menu, and why a step
// cannot be undone or redone: each reason a whole sentence about the file in the way.

#include "messages/Text.h"

namespace history::texts {

// The steps
inline constexpr messages::Text AircraftSlept = ORVIK_MESSAGES("Message", "Sleep of %n Aircraft", "Sleep of %n Aircraft");
// Both forms are the same because "Aircraft" is both singular and plural; %n stands for the count.
inline constexpr messages::Text AircraftWoken = ORVIK_MESSAGES("Message", "Wake of %n Aircraft", "Wake of %n Aircraft");
inline constexpr messages::Text AircraftDeleted =
    ORVIK_MESSAGES("Message", "Delete of %n Aircraft", "Delete of %n Aircraft");
// Not a counted text: it takes one argument, %1, instead of a count.
inline constexpr messages::Text PanelChanged = ORVIK_MESSAGE("Message", "Panel Change of %1");
// The first form reads "Sleep of 1 Situation", the second "Sleep of 3 Situations".
inline constexpr messages::Text SituationsSlept =
    ORVIK_MESSAGES("Message", "Sleep of %n Situation", "Sleep of %n Situations");
inline constexpr messages::Text SituationsWoken =
    ORVIK_MESSAGES("Message", "Wake of %n Situation", "Wake of %n Situations");
inline constexpr messages::Text SituationsDeleted =
    ORVIK_MESSAGES("Message", "Delete of %n Situation", "Delete of %n Situations");
// Counted the same way as the situation texts.
inline constexpr messages::Text SceneryAreasSlept =
    ORVIK_MESSAGES("Message", "Sleep of %n Scenery Area", "Sleep of %n Scenery Areas");
inline constexpr messages::Text SceneryAreasWoken =
    ORVIK_MESSAGES("Message", "Wake of %n Scenery Area", "Wake of %n Scenery Areas");
inline constexpr messages::Text SceneryAreasDeleted =
    ORVIK_MESSAGES("Message", "Delete of %n Scenery Area", "Delete of %n Scenery Areas");

// Why a step cannot be done; %1 is the file.
inline constexpr messages::Text ChangedByAnotherProgram =
    ORVIK_MESSAGE("Message", "%1 was changed or removed by another program.");
// StepOutcome::Refused puts the blocking file into %1, so the whole reason is one sentence that
// begins with the file's path.
inline constexpr messages::Text NotWhereLeft = ORVIK_MESSAGE("Message", "%1 is no longer where it was left.");
// Covers two cases with one sentence: another file has the name, or the trash entry is gone.
inline constexpr messages::Text InTheWayOrNotInTrash =
    ORVIK_MESSAGE("Message", "%1 stands in the way, or is no longer in the trash.");
inline constexpr messages::Text NotWherePutBack = ORVIK_MESSAGE("Message", "%1 is no longer where it was put back.");
inline constexpr messages::Text NotWhereItWas = ORVIK_MESSAGE("Message", "%1 is no longer where it was.");
// Is about the file that holds a panel, not about the panel itself.
inline constexpr messages::Text PanelNotWhereItWas =
    ORVIK_MESSAGE("Message", "%1 no longer holds its panel where it did.");
inline constexpr messages::Text InTheWay = ORVIK_MESSAGE("Message", "%1 stands in the way.");
// InstallStep::Swap gives this reason when moving one of its files to the trash fails.
inline constexpr messages::Text CannotGoToTrash = ORVIK_MESSAGE("Message", "%1 cannot go to the trash.");
inline constexpr messages::Text BelongsToAnotherAircraft =
    ORVIK_MESSAGE("Message", "%1 belongs to another aircraft.");
inline constexpr messages::Text ArchiverFailedOnIt = ORVIK_MESSAGE("Message", "%1 the archiver failed on it.");
// The file is named, and the sentence says that both of its parts are gone.
inline constexpr messages::Text NeitherModelNorTextures =
    ORVIK_MESSAGE("Message", "%1 has neither a model nor textures any more.");
inline constexpr messages::Text CannotBeMoved = ORVIK_MESSAGE("Message", "%1 cannot be moved.");

// Holds every text of this file once: the ten step names first, then the twelve reasons.
inline constexpr const messages::Text* StepTexts[] = {
    &AircraftSlept, &AircraftWoken, &AircraftDeleted, &PanelChanged, &SituationsSlept, &SituationsWoken,
    &SituationsDeleted, &SceneryAreasSlept, &SceneryAreasWoken, &SceneryAreasDeleted, &ChangedByAnotherProgram,
    &NotWhereLeft, &InTheWayOrNotInTrash, &NotWherePutBack, &NotWhereItWas, &PanelNotWhereItWas, &InTheWay,
    &CannotGoToTrash, &BelongsToAnotherAircraft, &ArchiverFailedOnIt, &NeitherModelNorTextures, &CannotBeMoved,
};

} // namespace history::texts
