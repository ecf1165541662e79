// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages about the scenery library file: why it cannot be read or saved, named
// by the part of the file at fault, and why the library information dialog refuses a
// text.

#include "messages/Text.h"

namespace scenery::texts {

// %2 is one of the lowercase reasons below; they end without a full stop because this text adds
// it.
inline constexpr messages::Text CannotReadLibrary =
    ORVIK_MESSAGE("Message", "Cannot read the scenery library \"%1\": %2.");
// A short message with no placeholders.
inline constexpr messages::Text CannotLoad = ORVIK_MESSAGE("Message", "Can't Load.");

// Why a file image cannot be read. %1 of most is a part of the file, named below.
inline constexpr messages::Text FileTooLong =
    ORVIK_MESSAGE("Message", "the file is %1 bytes long; a scenery library holds at most %2 bytes");
// %1 is the file's length and %2 the header's; this text and FileTooLong name no part of the file.
inline constexpr messages::Text FileShorterThanHeader =
    ORVIK_MESSAGE("Message", "the file is %1 bytes long, shorter than the %2-byte header");
// %1 is a part name from the list below, %2 its offset and %3 the file's length.
inline constexpr messages::Text PartOutsideFile =
    ORVIK_MESSAGE("Message", "%1 at offset %2 lies outside the file (%3 bytes)");
// A text part ends with one zero byte; a block part ends with two, as the next message says.
inline constexpr messages::Text TextWithoutZero =
    ORVIK_MESSAGE("Message", "%1 at offset %2 runs to the end of the file without its closing zero byte");
inline constexpr messages::Text BlockWithoutZeros =
    ORVIK_MESSAGE("Message", "%1 at offset %2 runs to the end of the file without its two closing zero bytes");
// %3 is the length found and %4 the most allowed.
inline constexpr messages::Text TextTooLong = ORVIK_MESSAGE("Message", "%1 at offset %2 is %3 bytes long, more than %4");
// For a record, where a text would instead lack its closing zero.
inline constexpr messages::Text RecordRunsToEnd = ORVIK_MESSAGE("Message", "%1 at offset %2 runs to the end of the file");
// The area list's own message, with no part or offset to fill in.
inline constexpr messages::Text AreaListWithoutZero =
    ORVIK_MESSAGE("Message", "the area list runs to the end of the file without its closing zero byte");

// The parts of the file.
inline constexpr messages::Text TheAreaList = ORVIK_MESSAGE("Message", "the area list");
// Each part name fills the %1 of a reason above.
inline constexpr messages::Text TheLibraryTitle = ORVIK_MESSAGE("Message", "the library title");
inline constexpr messages::Text TheDescription = ORVIK_MESSAGE("Message", "the description");
inline constexpr messages::Text TheOldList = ORVIK_MESSAGE("Message", "the old list");
inline constexpr messages::Text TheTailBlock = ORVIK_MESSAGE("Message", "the tail block");
// %1 picks out the record.
inline constexpr messages::Text AreaRecord = ORVIK_MESSAGE("Message", "area record %1");
// Part names for texts inside a numbered area record.
inline constexpr messages::Text AreaRecordText = ORVIK_MESSAGE("Message", "area record %1: its area text");
inline constexpr messages::Text AreaRecordTitle = ORVIK_MESSAGE("Message", "area record %1: its title");
// %1 is the area's name, shown in quotes.
inline constexpr messages::Text AreaTitle = ORVIK_MESSAGE("Message", "the area \"%1\"'s title");
inline constexpr messages::Text AreaText = ORVIK_MESSAGE("Message", "the area \"%1\"'s area text");

// Why the library cannot be written as it is.
inline constexpr messages::Text PartOverCapacity =
    ORVIK_MESSAGE("Message", "%1 is %2 bytes long; the file holds at most %3");
// These reasons use the same part names, for a library that cannot be written.
inline constexpr messages::Text PartHoldsZero = ORVIK_MESSAGE("Message", "%1 holds a zero byte");
// %1 is the length the whole library would have and %2 the most the file holds.
inline constexpr messages::Text LibraryTooLong =
    ORVIK_MESSAGE("Message", "the library would be %1 bytes long; the file holds at most %2");

// The library information dialog.
inline constexpr messages::Text VisInformation = ORVIK_MESSAGE("Message", "VIS Infomation");
// %1 is the character's code point, written after "U+". Unlike the reasons above, the dialog texts
// are whole sentences with a capital letter and a full stop.
inline constexpr messages::Text TitleHoldsCharacter =
    ORVIK_MESSAGE("Message", "The title holds the character U+%1, which the library's code page (932) cannot hold.");
inline constexpr messages::Text DescriptionHoldsCharacter = ORVIK_MESSAGE(
    "Message", "The description holds the character U+%1, which the library's code page (932) cannot hold.");
// A zero character cannot be stored in the library.
inline constexpr messages::Text TitleHoldsZero =
    ORVIK_MESSAGE("Message", "The title holds a zero character, which the library cannot hold.");
inline constexpr messages::Text DescriptionHoldsZero =
    ORVIK_MESSAGE("Message", "The description holds a zero character, which the library cannot hold.");
// %1 is the title's length in bytes and %2 the most the library holds.
inline constexpr messages::Text TitleTooLong =
    ORVIK_MESSAGE("Message", "The title is %1 bytes long; the library holds at most %2 bytes.");
inline constexpr messages::Text DescriptionTooLong =
    ORVIK_MESSAGE("Message", "The description is %1 bytes long; the library holds at most %2 bytes.");

// Every text of this header, in the order declared here.
inline constexpr const messages::Text* LibraryTexts[] = {
    &CannotReadLibrary, &CannotLoad, &FileTooLong, &FileShorterThanHeader, &PartOutsideFile, &TextWithoutZero,
    &BlockWithoutZeros, &TextTooLong, &RecordRunsToEnd, &AreaListWithoutZero, &TheAreaList, &TheLibraryTitle,
    &TheDescription, &TheOldList, &TheTailBlock, &AreaRecord, &AreaRecordText, &AreaRecordTitle, &AreaTitle,
    &AreaText, &PartOverCapacity, &PartHoldsZero, &LibraryTooLong, &VisInformation, &TitleHoldsCharacter,
    &DescriptionHoldsCharacter, &TitleHoldsZero, &DescriptionHoldsZero, &TitleTooLong, &DescriptionTooLong,
};

} // namespace scenery::texts
