// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a sleep or wake of one aircraft did not come through: the reasons its outcome
// carries, worded to follow the aircraft's file name (the set runs, the command line)
// or "Can't Pack TITLE: " (the Aircraft page).

#include "messages/Text.h"

namespace aircraft {

inline constexpr messages::Text AsleepAlready = ORVIK_MESSAGE("Message", "it is asleep already");
inline constexpr messages::Text AwakeAlready = ORVIK_MESSAGE("Message", "it is awake already");
inline constexpr messages::Text ArchiverCouldNotPack =
    ORVIK_MESSAGE("Message", "the archiver could not pack it; nothing was changed");
// %1: the archive's file name.
inline constexpr messages::Text ArchiverCouldNotUnpack =
    ORVIK_MESSAGE("Message", "the archiver could not unpack %1; nothing was changed");
inline constexpr messages::Text FileNotMoved =
    ORVIK_MESSAGE("Message", "a file could not be moved; the aircraft was left as it was");
inline constexpr messages::Text LeftAsleep =
    ORVIK_MESSAGE("Message", "a file could not be deleted after the move; the aircraft is asleep");
inline constexpr messages::Text LeftAwake =
    ORVIK_MESSAGE("Message", "a file could not be deleted after the move; the aircraft is awake");
// %1: the aircraft's name without extension.
inline constexpr messages::Text NothingToPack = ORVIK_MESSAGE(
    "Message", "it has no model (%1.mdl) and no textures (%1.?af), and an archive cannot be empty");

// Another aircraft's file stands where this one's would go; %1 is its path.
inline constexpr messages::Text SameNameOnSleep = ORVIK_MESSAGE(
    "Message", "%1 has the same name and belongs to another aircraft. Rename one of them first");
inline constexpr messages::Text SameNameOnWake = ORVIK_MESSAGE(
    "Message", "%1 is already there and belongs to another aircraft. Rename one of them first");
inline constexpr messages::Text MemberDiffers = ORVIK_MESSAGE(
    "Message",
    "%1 is already there and differs from the file of that name in the archive. Move or rename it first");
inline constexpr messages::Text ArchiveUnreadable =
    ORVIK_MESSAGE("Message", "%1 is there and cannot be read as an archive. Move or rename it first");
inline constexpr messages::Text ArchiveOfAnother = ORVIK_MESSAGE(
    "Message", "%1 is an archive that holds none of this aircraft's files. Move or rename it first");
inline constexpr messages::Text ModelNotInArchive =
    ORVIK_MESSAGE("Message", "%1 is already there and is not in the archive. Move or rename it first");

inline constexpr const messages::Text* AircraftTexts[] = {
    &AsleepAlready, &AwakeAlready, &ArchiverCouldNotPack, &ArchiverCouldNotUnpack, &FileNotMoved, &LeftAsleep, &LeftAwake, &NothingToPack, &SameNameOnSleep, &SameNameOnWake, &MemberDiffers, &ArchiveUnreadable, &ArchiveOfAnother, &ModelNotInArchive,
};

} // namespace aircraft
