// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The texts of installing add-ons from archives and folders. %1 is a member's name as
// the archive shows it (nested ones after their archive: "pack.zip/c172.air") or a
// file's name, unless a text says otherwise.

#include "messages/Text.h"

namespace installer {

// Members refused, each naming the member and why.
inline constexpr messages::Text RefusedParentFolder =
    ORVIK_MESSAGE("Message", "%1 is refused: its name leads out of its folder with \"..\".");
// For a name that begins with "/" or "\". CheckMemberName tests this before anything else, so such
// a name never gets any later reason.
inline constexpr messages::Text RefusedAbsolutePath =
    ORVIK_MESSAGE("Message", "%1 is refused: its name is an absolute path.");
// CheckMemberName refuses a ":" anywhere in a name, not only after a drive letter, so "a:b.air"
// gets this text too.
inline constexpr messages::Text RefusedDriveLetter =
    ORVIK_MESSAGE("Message", "%1 is refused: its name holds a drive letter.");
// %2 is the component that names the device, as NameCheck::device holds it, e.g. "Com1 .air" out
// of "x/Com1 .air". Only the first such component is kept.
inline constexpr messages::Text RefusedDeviceName =
    ORVIK_MESSAGE("Message", "%1 is refused: %2 is the name of a device.");
inline constexpr messages::Text RefusedLink = ORVIK_MESSAGE("Message", "%1 is refused: it is a link.");
inline constexpr messages::Text RefusedSpecial = ORVIK_MESSAGE("Message", "%1 is refused: it is no ordinary file.");
inline constexpr messages::Text RefusedTooLarge =
    ORVIK_MESSAGE("Message", "%1 is refused: the archive unpacks to more than 2 GiB.");
// Like the size limit above, this measures the whole archive, while %1 names one member.
inline constexpr messages::Text RefusedRatio =
    ORVIK_MESSAGE("Message", "%1 is refused: the archive unpacks to more than 1,000 times its own size.");
inline constexpr messages::Text RefusedUnreadable = ORVIK_MESSAGE("Message", "%1 can't be read: %2");
// The code page is 932, the one ProgramText converts names to.
inline constexpr messages::Text RefusedNameNotHeld =
    ORVIK_MESSAGE("Message", "%1 is refused: the simulator's code page can't hold its name.");

// Why a file is listed and not installed.
inline constexpr messages::Text NotInstalledScenery = ORVIK_MESSAGE(
    "Message", "Scenery is not installed: adding an area needs a library entry whose area text this program does not write.");
// Like the scenery text, this is a row note for FileStatus::NotInstalled, a status for which
// PlanRow::Installable() is false, so the row can't be ticked.
inline constexpr messages::Text NotInstalledUnknown =
    ORVIK_MESSAGE("Message", "Not installed: no add-on this program knows uses this file.");
inline constexpr messages::Text NotInstalledNoAirFile =
    ORVIK_MESSAGE("Message", "Not installed: no \".air\" file of this name comes with it.");
inline constexpr messages::Text NotInstalledNoPanels = ORVIK_MESSAGE("Message", "Not installed: FS 5.1 has no panels.");
// Of two members with the same file name in one archive, only the first is planned. The later one
// gets this note.
inline constexpr messages::Text NotInstalledDuplicate =
    ORVIK_MESSAGE("Message", "Not installed: an add-on of the same file name comes first in the archive.");
// Documents start unticked (PlanRow::ticked), so a document row is copied only when the user ticks
// it.
inline constexpr messages::Text DocumentNotCopied = ORVIK_MESSAGE("Message", "A document: copied only when ticked.");

// What stands in the way of a row.
inline constexpr messages::Text DiffersFromInstalled =
    ORVIK_MESSAGE("Message", "%1 differs from the installed file; tick the row to replace it (the old file goes to the trash).");
// %2 names the other add-on. A ticked row with a Clash stays blocked until its replace flag is set
// (PlanRow::Blocked).
inline constexpr messages::Text BelongsToOther =
    ORVIK_MESSAGE("Message", "%1 belongs to another add-on, %2; tick the row to install over it.");
inline constexpr messages::Text BelongsToSleeping =
    ORVIK_MESSAGE("Message", "%1 is the name of the sleeping add-on %2; tick the row to install over it.");

// What the FS95 panel set needs for an aircraft that brings its panel. %1 is the
// character the aircraft comes with.
inline constexpr messages::Text PanelUsesMapped = ORVIK_MESSAGE(
    "Message", "The panel set has %2 under the character %1, not %3: the aircraft will use %4, under which the set has %3.");
// AssignPanel passes %1 as the aircraft's character, %2 as its panel name and %3 as the character
// the set already gives that panel.
inline constexpr messages::Text PanelUsesMappedNone = ORVIK_MESSAGE(
    "Message", "The panel set has no panel under the character %1: the aircraft will use %3, under which the set has %2.");
// %2 is the panel the set maps %1 to, %3 the aircraft's panel, and %4 the free character the set
// gets a new entry for.
inline constexpr messages::Text PanelGetsFree = ORVIK_MESSAGE(
    "Message", "The panel set has %2 under the character %1, not %3: %3 is added under the free character %4, which the aircraft will use.");
// %2 is the aircraft's panel and %3 the free character the set gets an entry for.
inline constexpr messages::Text PanelGetsFreeNone = ORVIK_MESSAGE(
    "Message", "The panel set has no panel under the character %1: %2 is added under the free character %3, which the aircraft will use.");
// Unlike the texts above, AssignPanel passes the panel name as %1 and the aircraft's character as
// %2.
inline constexpr messages::Text PanelNoFreeCharacter = ORVIK_MESSAGE(
    "Message", "The panel set has no free character left for %1; the aircraft keeps its character %2.");

// How an install ended.
inline constexpr messages::Text CantReadSource = ORVIK_MESSAGE("Message", "Can't read %1: %2");
inline constexpr messages::Text NotAnArchive =
    ORVIK_MESSAGE("Message", "%1 is neither a folder nor an archive this program reads.");
inline constexpr messages::Text ArchiverCantRead = ORVIK_MESSAGE("Message", "The archiver can't read %1: %2");
// Reading needs the archiver only for LZH sources, so %1 here is always such a source.
inline constexpr messages::Text ArchiverMissing =
    ORVIK_MESSAGE("Message", "%1 is an LZH archive, and the archiver library is not loaded.");
// Packing is what the archiver does for files that go asleep (PlannedFile::packed).
inline constexpr messages::Text ArchiverCantPack = ORVIK_MESSAGE("Message", "The archiver can't pack %1: %2");
inline constexpr messages::Text CantWriteFile = ORVIK_MESSAGE("Message", "Can't write %1: %2");
// A replaced file goes to the trash before the new file takes its name, so this can end an install
// whose files are already written.
inline constexpr messages::Text CantTrashFile = ORVIK_MESSAGE("Message", "Can't move %1 to the trash: %2");
// The install reads the sources again, so a member that was there at planning time can be gone by
// then.
inline constexpr messages::Text MemberGone =
    ORVIK_MESSAGE("Message", "%1 was no longer in its archive when it was to be installed.");
// The install asks `progress` whether to stop after each member, so a Cancel lands between
// members.
inline constexpr messages::Text InstallCanceled =
    ORVIK_MESSAGE("Message", "The install was canceled; everything it had written was taken back.");
inline constexpr messages::Text InstallTakenBack =
    ORVIK_MESSAGE("Message", "Nothing was installed: %1");
// Two forms, singular and plural, with the count in %n.
inline constexpr messages::Text Installed =
    ORVIK_MESSAGES("Message", "%n add-on was installed.", "%n add-ons were installed.");
inline constexpr messages::Text NothingToInstall =
    ORVIK_MESSAGE("Message", "There is nothing to install.");
// Differs and Clash block a ticked row until that row's replace flag is set.
inline constexpr messages::Text ClashNeedsReplace =
    ORVIK_MESSAGE("Message", "Files of other add-ons or other versions are in the way; %1 installs over them. Nothing was installed.");
inline constexpr messages::Text RefusedNothingDone =
    ORVIK_MESSAGE("Message", "Members were refused; nothing was installed.");

// Holds the address of each of the 38 texts above, in the order they are declared. A new text
// appears here only if it is added by hand.
inline constexpr const messages::Text* InstallerTexts[] = {
    &RefusedParentFolder, &RefusedAbsolutePath, &RefusedDriveLetter, &RefusedDeviceName, &RefusedLink,
    &RefusedSpecial, &RefusedTooLarge, &RefusedRatio, &RefusedUnreadable, &RefusedNameNotHeld, &NotInstalledScenery,
    &NotInstalledUnknown, &NotInstalledNoAirFile, &NotInstalledNoPanels, &NotInstalledDuplicate, &DocumentNotCopied,
    &DiffersFromInstalled, &BelongsToOther, &BelongsToSleeping, &PanelUsesMapped, &PanelUsesMappedNone,
    &PanelGetsFree, &PanelGetsFreeNone, &PanelNoFreeCharacter, &CantReadSource, &NotAnArchive, &ArchiverCantRead,
    &ArchiverMissing, &ArchiverCantPack, &CantWriteFile, &CantTrashFile, &MemberGone, &InstallCanceled,
    &InstallTakenBack, &Installed, &NothingToInstall, &ClashNeedsReplace, &RefusedNothingDone,
};

} // namespace installer
