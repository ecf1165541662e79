// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of sets: why a set file cannot be read, written, renamed or removed,
// what applying a set would do and did, and the questions of the Sets dialog. Set
// names and the paths of set files are host text (messages::HostText).

#include "messages/Text.h"

namespace sets::texts {

// The store
inline constexpr messages::Text CannotBeRead = ORVIK_MESSAGE("Message", "%1 cannot be read");
inline constexpr messages::Text CannotBeReadBecause = ORVIK_MESSAGE("Message", "%1 cannot be read: %2");
inline constexpr messages::Text NotASetName = ORVIK_MESSAGE("Message", "\"%1\" cannot be the name of a set");
inline constexpr messages::Text NoSuchSetAt = ORVIK_MESSAGE("Message", "There is no set \"%1\" (%2)");
inline constexpr messages::Text NoSuchSet = ORVIK_MESSAGE("Message", "There is no set \"%1\"");
inline constexpr messages::Text SetExists = ORVIK_MESSAGE("Message", "There is a set \"%1\" already");
inline constexpr messages::Text SetDamaged = ORVIK_MESSAGE("Message", "%1 is damaged, line %2: %3. It is left as it is.");
inline constexpr messages::Text CannotBeMade = ORVIK_MESSAGE("Message", "%1 cannot be made: %2");
inline constexpr messages::Text CannotBeRemoved = ORVIK_MESSAGE("Message", "%1 cannot be removed: %2");

// Why a set file cannot be read
inline constexpr messages::Text FileTooLarge = ORVIK_MESSAGE("Message", "the file is larger than a set can be");
inline constexpr messages::Text NotUtf8 = ORVIK_MESSAGE("Message", "text that is not UTF-8");
inline constexpr messages::Text CharacterNotInCodePage =
    ORVIK_MESSAGE("Message", "the character \"%1\", which code page 932 cannot hold");
inline constexpr messages::Text BadEscape = ORVIK_MESSAGE("Message", "a '%' not followed by two hex digits");
inline constexpr messages::Text UnknownKind = ORVIK_MESSAGE("Message", "\"%1\" is not aircraft, situation or scenery");
inline constexpr messages::Text AircraftNeedsOneField = ORVIK_MESSAGE("Message", "aircraft needs one field after a tab");
inline constexpr messages::Text SituationNeedsOneField =
    ORVIK_MESSAGE("Message", "situation needs one field after a tab");
inline constexpr messages::Text SceneryNeedsTwoFields = ORVIK_MESSAGE("Message", "scenery needs two fields after a tab");
inline constexpr messages::Text AircraftWithoutFile = ORVIK_MESSAGE("Message", "aircraft without a file name");
inline constexpr messages::Text SituationWithoutFile = ORVIK_MESSAGE("Message", "situation without a file name");

// What applying a set would do, or did: one whole text for each combination. The
// numbers woken and put to sleep are %1 and %2, the add-ons no longer there %n.
inline constexpr messages::Text NothingToChange = ORVIK_MESSAGE("Message", "nothing to change");
inline constexpr messages::Text Wake = ORVIK_MESSAGE("Message", "wake %1");
inline constexpr messages::Text Sleep = ORVIK_MESSAGE("Message", "put %1 to sleep");
inline constexpr messages::Text WakeAndSleep = ORVIK_MESSAGE("Message", "wake %1, put %2 to sleep");
inline constexpr messages::Text Missing = ORVIK_MESSAGES("Message", "%n no longer exists", "%n no longer exist");
inline constexpr messages::Text WakeMissing =
    ORVIK_MESSAGES("Message", "wake %1, %n no longer exists", "wake %1, %n no longer exist");
inline constexpr messages::Text SleepMissing =
    ORVIK_MESSAGES("Message", "put %1 to sleep, %n no longer exists", "put %1 to sleep, %n no longer exist");
inline constexpr messages::Text WakeSleepMissing = ORVIK_MESSAGES(
    "Message", "wake %1, put %2 to sleep, %n no longer exists", "wake %1, put %2 to sleep, %n no longer exist");

// The Sets dialog
inline constexpr messages::Text Sets = ORVIK_MESSAGE("Message", "Sets");
inline constexpr messages::Text LibraryNotLoaded = ORVIK_MESSAGE(
    "Message", "The scenery library is not loaded, so a set saved now would put every scenery area to sleep.");
inline constexpr messages::Text NotASetNameSentence = ORVIK_MESSAGE("Message", "\"%1\" cannot be the name of a set.");
// A message of the store, ended as a sentence.
inline constexpr messages::Text StoreRefused = ORVIK_MESSAGE("Message", "%1.");
inline constexpr messages::Text ReplaceSet = ORVIK_MESSAGE("Message", "Replace the set %1 with the add-ons awake now?");
inline constexpr messages::Text DeleteSet = ORVIK_MESSAGE("Message", "Delete the set %1?");
inline constexpr messages::Text ApplyingItWould = ORVIK_MESSAGE("Message", "Applying it would: %1.");
inline constexpr messages::Text Applied = ORVIK_MESSAGE("Message", "%1 applied: %2.");
inline constexpr messages::Text ApplyCancelled = ORVIK_MESSAGE(
    "Message", "Cancelled: %1 of %2 changes of %3 were made; the others were left as they were.");
inline constexpr messages::Text CannotApply =
    ORVIK_MESSAGE("Message", "Can't apply %1: %2: %3. %4 of %5 changes were made before it.");
// What ended an apply (%1), and the add-ons of the set that are gone, one a line.
inline constexpr messages::Text NoLongerThere = ORVIK_MESSAGE("Message", "%1\n\nNo longer there:\n%2");

inline constexpr const messages::Text* SetTexts[] = {
    &CannotBeRead, &CannotBeReadBecause, &NotASetName, &NoSuchSetAt, &NoSuchSet, &SetExists, &SetDamaged,
    &CannotBeMade, &CannotBeRemoved, &FileTooLarge, &NotUtf8, &CharacterNotInCodePage, &BadEscape, &UnknownKind,
    &AircraftNeedsOneField, &SituationNeedsOneField, &SceneryNeedsTwoFields, &AircraftWithoutFile,
    &SituationWithoutFile, &NothingToChange, &Wake, &Sleep, &WakeAndSleep, &Missing, &WakeMissing, &SleepMissing,
    &WakeSleepMissing, &Sets, &LibraryNotLoaded, &NotASetNameSentence, &StoreRefused, &ReplaceSet, &DeleteSet,
    &ApplyingItWould, &Applied, &ApplyCancelled, &CannotApply, &NoLongerThere,
};

} // namespace sets::texts
