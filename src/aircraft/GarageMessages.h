// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of Check Garage: the summary, counted in whole sentences, and the
// headings of its findings.

#include "messages/Text.h"

namespace aircraft::texts {

// Counted phrases that fill the summary's places.
inline constexpr messages::Text ArchivesCount = ORVIK_MESSAGES("Message", "%n archive", "%n archives");
inline constexpr messages::Text AirFilesCount = ORVIK_MESSAGES("Message", "%n .air file", "%n .air files");

// %1 the archives tested, %2 the .air files; %n the findings.
inline constexpr messages::Text GarageClean = ORVIK_MESSAGE("Message", "%1 tested, %2. Nothing to report.");
inline constexpr messages::Text GarageFindings =
    ORVIK_MESSAGES("Message", "%1 tested, %2. %n finding.", "%1 tested, %2. %n findings.");
inline constexpr messages::Text GarageCancelledClean =
    ORVIK_MESSAGE("Message", "%1 tested, %2 (cancelled: not every archive was tested). Nothing to report.");
inline constexpr messages::Text GarageCancelledFindings =
    ORVIK_MESSAGES("Message", "%1 tested, %2 (cancelled: not every archive was tested). %n finding.",
                   "%1 tested, %2 (cancelled: not every archive was tested). %n findings.");

// The headings of the findings, each with its count.
inline constexpr messages::Text DamagedArchives = ORVIK_MESSAGE("Message", "Damaged archives: %1");
inline constexpr messages::Text ArchivesWithoutAir = ORVIK_MESSAGE("Message", "Archives without an .air file: %1");
inline constexpr messages::Text AirWithoutArchive = ORVIK_MESSAGE("Message", ".air files without an archive: %1");
inline constexpr messages::Text ArchivesWithoutAircraft =
    ORVIK_MESSAGE("Message", "Archives holding neither the model nor a texture of their aircraft: %1");

inline constexpr const messages::Text* GarageTexts[] = {
    &ArchivesCount, &AirFilesCount, &GarageClean, &GarageFindings, &GarageCancelledClean, &GarageCancelledFindings,
    &DamagedArchives, &ArchivesWithoutAir, &AirWithoutArchive, &ArchivesWithoutAircraft,
};

} // namespace aircraft::texts
