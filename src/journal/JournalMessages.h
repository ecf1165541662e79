// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of the journal of changes and of the kept versions.

#include "messages/Text.h"

namespace journal {

// %1: the database file, %2: why (one of the reasons below).
inline constexpr messages::Text NotRecorded = ORVIK_MESSAGE(
    "Message", "Nothing was changed: the change could not be recorded in the history database %1 (%2).");
// %1: the database file, %2: where it went.
inline constexpr messages::Text MovedAside = ORVIK_MESSAGE(
    "Message", "Nothing was changed: the history database %1 was damaged. It was moved aside as %2 and a new "
               "one was begun.");
// %1: the database file, %2: why it stayed.
inline constexpr messages::Text NotMovedAside = ORVIK_MESSAGE(
    "Message", "Nothing was changed: the history database %1 is damaged and could not be moved aside (%2).");
// %1: the database file, %2: why.
inline constexpr messages::Text EndNotRecorded = ORVIK_MESSAGE(
    "Message", "The change was made, but its end could not be recorded in the history database %1 (%2); the "
               "history shows it as interrupted.");
// %1: the database file, %2: why.
inline constexpr messages::Text StepNotRecorded = ORVIK_MESSAGE(
    "Message", "The change goes on, but what it did so far could not be recorded in the history database %1 (%2).");
// %1: the database file, %2: why.
inline constexpr messages::Text NotRead = ORVIK_MESSAGE(
    "Message", "The history database %1 could not be read (%2).");

inline constexpr messages::Text DiskFull = ORVIK_MESSAGE("Message", "the disk is full");
// %1: how long the run waited, in milliseconds.
inline constexpr messages::Text Busy =
    ORVIK_MESSAGE("Message", "another run of the program kept it locked for more than %1 ms");
// %1: SQLite's own words, in English.
inline constexpr messages::Text DatabaseSays = ORVIK_MESSAGE("Message", "the database reports: %1");
inline constexpr messages::Text NewerSchema = ORVIK_MESSAGE(
    "Message", "it was written by a newer version of the program");

// %1: the version's number.
inline constexpr messages::Text NoSuchVersion = ORVIK_MESSAGE("Message", "No version %1 is kept of this file.");

inline constexpr const messages::Text* JournalTexts[] = {
    &NotRecorded, &MovedAside, &NotMovedAside, &EndNotRecorded, &StepNotRecorded, &NotRead,
    &DiskFull,    &Busy,       &DatabaseSays,  &NewerSchema,    &NoSuchVersion,
};

} // namespace journal
