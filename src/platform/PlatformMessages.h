// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The messages of the platform layer: why a file cannot be opened or written, and
// what went wrong with the settings. A system's own reason (strerror) fills a place
// as it is.

#include "messages/Text.h"

namespace platform::texts {

// Without a reason; the Because form below also holds the system's reason as %2, after the file
// name in %1.
inline constexpr messages::Text CannotOpenFile = ORVIK_MESSAGE("Message", "Cannot open file \"%1\"");
inline constexpr messages::Text CannotOpenFileBecause = ORVIK_MESSAGE("Message", "Cannot open file \"%1\": %2");
inline constexpr messages::Text CannotCreateFile = ORVIK_MESSAGE("Message", "Cannot create file \"%1\"");
inline constexpr messages::Text CannotCreateFileBecause = ORVIK_MESSAGE("Message", "Cannot create file \"%1\": %2");

// %1 is the folder's name, set in quotes by the text itself.
inline constexpr messages::Text CannotEnterFolder = ORVIK_MESSAGE("Message", "Cannot enter the folder \"%1\"");

// Reasons
inline constexpr messages::Text NoSuchDriveOrName = ORVIK_MESSAGE("Message", "no such drive or name");
inline constexpr messages::Text NameIsAFolder = ORVIK_MESSAGE("Message", "the name is a folder");
inline constexpr messages::Text NameIsNoPlainFile = ORVIK_MESSAGE("Message", "the name is no plain file");
inline constexpr messages::Text FileIsReadOnly = ORVIK_MESSAGE("Message", "the file is read-only");
inline constexpr messages::Text FolderNotWritable = ORVIK_MESSAGE("Message", "the folder %1 is not writable");
// %1 here takes a further reason, so one reason can be held inside another.
inline constexpr messages::Text CannotCreateItsFolder = ORVIK_MESSAGE("Message", "cannot create its folder: %1");
// The step of a replace that failed, and the system's reason.
inline constexpr messages::Text CreateTemporaryFileFailed = ORVIK_MESSAGE("Message", "create temporary file: %1");
// PendingFileError builds its what() from the part before the last ": %1" (e.g. "name the
// temporary file") and keeps a pointer to this object, which as an inline constexpr object lasts
// for the whole run; a step text without ": %1" would be used whole.
inline constexpr messages::Text NameTemporaryFileFailed = ORVIK_MESSAGE("Message", "name the temporary file: %1");
inline constexpr messages::Text RenameOverTargetFailed = ORVIK_MESSAGE("Message", "rename over the target: %1");
inline constexpr messages::Text WriteFailed = ORVIK_MESSAGE("Message", "write: %1");
inline constexpr messages::Text FlushFailed = ORVIK_MESSAGE("Message", "flush to disk: %1");
inline constexpr messages::Text SetPermissionsFailed = ORVIK_MESSAGE("Message", "set permissions: %1");
inline constexpr messages::Text ReadSourceFailed = ORVIK_MESSAGE("Message", "read the source: %1");
inline constexpr messages::Text SetTimesFailed = ORVIK_MESSAGE("Message", "set times: %1");
inline constexpr messages::Text SetAttributesFailed = ORVIK_MESSAGE("Message", "set attributes: %1");

// Settings
inline constexpr messages::Text InvalidDataType = ORVIK_MESSAGE("Message", "Invalid data type for %1");
// Registry's Store fills %1 with the settings folder and %2 with the error code's message when
// creating that folder fails.
inline constexpr messages::Text CannotCreateSettingsFolder =
    ORVIK_MESSAGE("Message", "Cannot create the settings folder \"%1\": %2");
// %1 takes the reason of the PlatformError thrown while the settings file is replaced.
inline constexpr messages::Text CannotWriteSettings = ORVIK_MESSAGE("Message", "Cannot write the settings: %1");

// Lists every text defined above, 23 in all, though not in their order (CannotEnterFolder comes
// last); a text added above but not here is missing from this list.
inline constexpr const messages::Text* PlatformTexts[] = {
    &CannotOpenFile, &CannotOpenFileBecause, &CannotCreateFile, &CannotCreateFileBecause, &NoSuchDriveOrName,
    &NameIsAFolder, &NameIsNoPlainFile, &FileIsReadOnly, &FolderNotWritable, &CannotCreateItsFolder,
    &CreateTemporaryFileFailed, &NameTemporaryFileFailed, &RenameOverTargetFailed, &WriteFailed, &FlushFailed,
    &SetPermissionsFailed, &ReadSourceFailed, &SetTimesFailed, &SetAttributesFailed, &InvalidDataType,
    &CannotCreateSettingsFolder, &CannotWriteSettings, &CannotEnterFolder,
};

} // namespace platform::texts
