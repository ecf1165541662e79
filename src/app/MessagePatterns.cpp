// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/MessagePatterns.h"

#include <QtGlobal>

namespace {

// %1, %2 ... stand for what the program puts in: names from files, numbers, and
// reasons, which are listed apart.

// Whole messages and captions: what a message box is given.
constexpr const char* Messages[] = {
    // Captions
    QT_TRANSLATE_NOOP("Message", "Caution"),
    QT_TRANSLATE_NOOP("Message", "Error"),
    QT_TRANSLATE_NOOP("Message", "OK?"),
    QT_TRANSLATE_NOOP("Message", "Sorry"),
    QT_TRANSLATE_NOOP("Message", "Warning"),
    QT_TRANSLATE_NOOP("Message", "Can't Load."),
    QT_TRANSLATE_NOOP("Message", "VIS Infomation"),
    QT_TRANSLATE_NOOP("Message", "Wine Prefix"),
    // Start, preferences, folders, Wine prefix
    QT_TRANSLATE_NOOP("Message", "There is no Unlha32.dll!"),
    QT_TRANSLATE_NOOP("Message", "Installing add-ons is not available yet."),
    QT_TRANSLATE_NOOP("Message", "Invalid Folder Name"),
    QT_TRANSLATE_NOOP("Message", "Can't Make the Folder"),
    QT_TRANSLATE_NOOP("Message", "This folder is no Wine prefix: it holds no drive_c folder."),
    QT_TRANSLATE_NOOP("Message", "FS95 was found in the Wine prefix\n%1\nOrvik Manager works there from now on; "
                                 "Options > Wine Prefix... changes it."),
    QT_TRANSLATE_NOOP("Message", "FS 5.1 was found in the Wine prefix\n%1\nOrvik Manager works there from now on; "
                                 "Options > Wine Prefix... changes it."),
    QT_TRANSLATE_NOOP("Message", "FS95 and FS 5.1 were found in the Wine prefix\n%1\nOrvik Manager works there from "
                                 "now on; Options > Wine Prefix... changes it."),
    // Scenery
    QT_TRANSLATE_NOOP("Message", "%1 is default scenery!! Sleep ?"),
    QT_TRANSLATE_NOOP("Message", "%1 is default scenery!! Delete ?"),
    QT_TRANSLATE_NOOP("Message", "Do you want to delete selected scenery?"),
    QT_TRANSLATE_NOOP("Message", "Save changes to %1 ?"),
    QT_TRANSLATE_NOOP("Message", "The title %1."),
    QT_TRANSLATE_NOOP("Message", "The description %1."),
    QT_TRANSLATE_NOOP("Message", "Cannot read the scenery library \"%1\": %2."),
    // Aircraft
    QT_TRANSLATE_NOOP("Message", "Packing was canceled"),
    QT_TRANSLATE_NOOP("Message", "Unpacking was canceled"),
    QT_TRANSLATE_NOOP("Message", "Can't Pack %1"),
    QT_TRANSLATE_NOOP("Message", "Can't Unpack %1"),
    QT_TRANSLATE_NOOP("Message", "Can't Pack %1: %2. Move or rename it first."),
    QT_TRANSLATE_NOOP("Message", "Can't Unpack %1: %2. Move or rename it first."),
    QT_TRANSLATE_NOOP("Message", "Can't Pack %1: %2 has the same name and belongs to another aircraft. Rename one of "
                                 "them first."),
    QT_TRANSLATE_NOOP("Message", "Can't Unpack %1: %2 is already there and belongs to another aircraft. Rename one "
                                 "of them first."),
    QT_TRANSLATE_NOOP("Message", "Can't Pack %1: it has no model (%2.mdl) and no textures (%3.?af), and an archive "
                                 "cannot be empty."),
    QT_TRANSLATE_NOOP("Message", "Can't Unpack %1: it has no model (%2.mdl) and no textures (%3.?af), and an "
                                 "archive cannot be empty."),
    QT_TRANSLATE_NOOP("Message", "Unknown Error"),
    QT_TRANSLATE_NOOP("Message", "I can't change FS5 panel"),
    QT_TRANSLATE_NOOP("Message", "I can't change this aircraft's panel: its file has no panel record."),
    QT_TRANSLATE_NOOP("Message", "The file %1 has changed on disk since the aircraft list was read, so its panel "
                                 "was not changed. The aircraft list is read again now."),
    QT_TRANSLATE_NOOP("Message", "Check Garage needs the archiver library unlha32.dll."),
    // Aircraft and situations
    QT_TRANSLATE_NOOP("Message", "Do you want to delete selected files?"),
    QT_TRANSLATE_NOOP("Message", "Can't delete %1"),
    QT_TRANSLATE_NOOP("Message", "Can't move %1"),
    QT_TRANSLATE_NOOP("Message", "%1 is already in the target folder."),
    QT_TRANSLATE_NOOP("Message", "File Name : %1"),
    QT_TRANSLATE_NOOP("Message", "The Trash cannot take %1. Delete it for good?"),
    // Files changed by another program
    QT_TRANSLATE_NOOP("Message", "%1 was changed by another program after it was loaded. Save over it?"),
    QT_TRANSLATE_NOOP("Message", "%1 was changed by another program. Your unsaved changes are kept; saving will ask "
                                 "before writing over it."),
    // Panels
    QT_TRANSLATE_NOOP("Message", "You must select any panel."),
    QT_TRANSLATE_NOOP("Message", "Save changes to simulator?"),
    // Another run holds the writer lock
    QT_TRANSLATE_NOOP("Message", "Another run of Orvik Manager (process %1: %2) is changing this simulator. Nothing "
                                 "was changed; try again when it has finished."),
    QT_TRANSLATE_NOOP("Message", "Another run of Orvik Manager is changing this simulator. Nothing was changed; try "
                                 "again when it has finished."),
    QT_TRANSLATE_NOOP("Message", "Delete this panel?"),
    QT_TRANSLATE_NOOP("Message", "This Panel is default! Delete?"),
    QT_TRANSLATE_NOOP("Message", "Character %1 stand for %2. Change?"),
    QT_TRANSLATE_NOOP("Message", "User Defined"),
    QT_TRANSLATE_NOOP("Message", "A character typed here has no place in code page 932, which the panel set file "
                                 "uses."),
    QT_TRANSLATE_NOOP("Message", "Type a panel character: an entry without one is left out of the panel set file."),
    QT_TRANSLATE_NOOP("Message", "The panel character cannot be a blank: the panel set file would not read it "
                                 "back."),
    QT_TRANSLATE_NOOP("Message", "The panel character cannot be \";\": the panel set file would read the line as a "
                                 "comment."),
    QT_TRANSLATE_NOOP("Message", "The panel name cannot be empty or hold blanks: the panel set file would read the "
                                 "entry's fields shifted."),
    // Files and settings, from the platform
    QT_TRANSLATE_NOOP("Message", "Cannot open file \"%1\""),
    QT_TRANSLATE_NOOP("Message", "Cannot open file \"%1\": %2"),
    QT_TRANSLATE_NOOP("Message", "Cannot create file \"%1\""),
    QT_TRANSLATE_NOOP("Message", "Cannot create file \"%1\": %2"),
    QT_TRANSLATE_NOOP("Message", "Invalid data type for %1"),
    QT_TRANSLATE_NOOP("Message", "Cannot create the settings folder \"%1\": %2"),
    QT_TRANSLATE_NOOP("Message", "Cannot write the settings: %1"),
    // Edit menu: the last step's name, and an undo that cannot be done
    QT_TRANSLATE_NOOP("Message", "Undo"),
    QT_TRANSLATE_NOOP("Message", "Redo"),
    QT_TRANSLATE_NOOP("Message", "Undo %1"),
    QT_TRANSLATE_NOOP("Message", "Redo %1"),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 was changed or removed by another program."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 is no longer where it was left."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 stands in the way, or is no longer in the trash."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 is no longer where it was put back."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 is no longer where it was."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 no longer holds its panel where it did."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 stands in the way."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 cannot go to the trash."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 belongs to another aircraft."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 the archiver failed on it."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 has neither a model nor textures any more."),
    QT_TRANSLATE_NOOP("Message", "Cannot %1: %2 cannot be moved."),
    // A batch of the pages stopped by a Cancel
    QT_TRANSLATE_NOOP("Message", "Cancelled: %1 of %2 were put to sleep; the others were left as they were."),
    QT_TRANSLATE_NOOP("Message", "Cancelled: %1 of %2 were woken; the others were left as they were."),
    QT_TRANSLATE_NOOP("Message", "Cancelled: %1 of %2 were deleted; the others were left as they were."),
    // Sets
    QT_TRANSLATE_NOOP("Message", "Sets"),
    QT_TRANSLATE_NOOP("Message", "The scenery library is not loaded, so a set saved now would put every scenery area "
                                 "to sleep."),
    QT_TRANSLATE_NOOP("Message", "\"%1\" cannot be the name of a set."),
    QT_TRANSLATE_NOOP("Message", "\"%1\" cannot be the name of a set"),
    QT_TRANSLATE_NOOP("Message", "Replace the set %1 with the add-ons awake now?"),
    QT_TRANSLATE_NOOP("Message", "Delete the set %1?"),
    QT_TRANSLATE_NOOP("Message", "There is no set \"%1\" (%2)"),
    QT_TRANSLATE_NOOP("Message", "There is no set \"%1\"."),
    QT_TRANSLATE_NOOP("Message", "There is a set \"%1\" already."),
    QT_TRANSLATE_NOOP("Message", "%1 is damaged, line %2: %3. It is left as it is."),
    QT_TRANSLATE_NOOP("Message", "%1 cannot be read: %2"),
    QT_TRANSLATE_NOOP("Message", "%1 cannot be read"),
    QT_TRANSLATE_NOOP("Message", "%1 cannot be made: %2"),
    QT_TRANSLATE_NOOP("Message", "%1 cannot be made: %2."),
    QT_TRANSLATE_NOOP("Message", "%1 cannot be removed: %2."),
    QT_TRANSLATE_NOOP("Message", "Applying it would: %1."),
    QT_TRANSLATE_NOOP("Message", "%1 applied: %2."),
    QT_TRANSLATE_NOOP("Message", "%1 applied: %2.\n\nNo longer there:\n%3"),
    QT_TRANSLATE_NOOP("Message", "Cancelled: %1 of %2 changes of %3 were made; the others were left as they were."),
    QT_TRANSLATE_NOOP("Message", "Cancelled: %1 of %2 changes of %3 were made; the others were left as they were."
                                 "\n\nNo longer there:\n%4"),
    QT_TRANSLATE_NOOP("Message", "Can't apply %1: %2: %3. %4 of %5 changes were made before it."),
    QT_TRANSLATE_NOOP("Message", "Can't apply %1: %2: %3. %4 of %5 changes were made before it.\n\nNo longer "
                                 "there:\n%6"),
    // Check Garage: the summary and the headings of the findings
    QT_TRANSLATE_NOOP("Message", "%1 tested, %2. Nothing to report."),
    QT_TRANSLATE_NOOP("Message", "%1 tested, %2. %3."),
    QT_TRANSLATE_NOOP("Message", "%1 tested, %2 (cancelled: not every archive was tested). Nothing to report."),
    QT_TRANSLATE_NOOP("Message", "%1 tested, %2 (cancelled: not every archive was tested). %3."),
    QT_TRANSLATE_NOOP("Message", "Damaged archives: %1"),
    QT_TRANSLATE_NOOP("Message", "Archives without an .air file: %1"),
    QT_TRANSLATE_NOOP("Message", ".air files without an archive: %1"),
    QT_TRANSLATE_NOOP("Message", "Archives holding neither the model nor a texture of their aircraft: %1"),
};

// Reasons: what a message names as the cause, after a ": " or as its subject, and
// the names of the parts of a file they speak of.
constexpr const char* Reasons[] = {
    QT_TRANSLATE_NOOP("Message", "holds the character U+%1, which the library's code page (932) cannot hold"),
    QT_TRANSLATE_NOOP("Message", "holds a zero character, which the library cannot hold"),
    QT_TRANSLATE_NOOP("Message", "is %1 bytes long; the library holds at most %2 bytes"),
    QT_TRANSLATE_NOOP("Message", "the file is %1 bytes long; a scenery library holds at most %2 bytes"),
    QT_TRANSLATE_NOOP("Message", "the file is %1 bytes long, shorter than the %2-byte header"),
    QT_TRANSLATE_NOOP("Message", "%1 at offset %2 lies outside the file (%3 bytes)"),
    QT_TRANSLATE_NOOP("Message", "%1 at offset %2 runs to the end of the file without its closing zero byte"),
    QT_TRANSLATE_NOOP("Message", "%1 at offset %2 runs to the end of the file without its two closing zero bytes"),
    QT_TRANSLATE_NOOP("Message", "%1 at offset %2 is %3 bytes long, more than %4"),
    QT_TRANSLATE_NOOP("Message", "%1 at offset %2 runs to the end of the file"),
    QT_TRANSLATE_NOOP("Message", "the area list runs to the end of the file without its closing zero byte"),
    QT_TRANSLATE_NOOP("Message", "the area list"),
    QT_TRANSLATE_NOOP("Message", "the library title"),
    QT_TRANSLATE_NOOP("Message", "the description"),
    QT_TRANSLATE_NOOP("Message", "the old list"),
    QT_TRANSLATE_NOOP("Message", "the tail block"),
    QT_TRANSLATE_NOOP("Message", "area record %1"),
    QT_TRANSLATE_NOOP("Message", "area record %1: its area text"),
    QT_TRANSLATE_NOOP("Message", "area record %1: its title"),
    QT_TRANSLATE_NOOP("Message", "%1 is %2 bytes long; the file holds at most %3"),
    QT_TRANSLATE_NOOP("Message", "%1 holds a zero byte"),
    QT_TRANSLATE_NOOP("Message", "the area \"%1\"'s title"),
    QT_TRANSLATE_NOOP("Message", "the area \"%1\"'s area text"),
    QT_TRANSLATE_NOOP("Message", "the library would be %1 bytes long; the file holds at most %2"),
    QT_TRANSLATE_NOOP("Message", "%1 is already there and differs from the file of that name in the archive"),
    QT_TRANSLATE_NOOP("Message", "%1 is there and cannot be read as an archive"),
    QT_TRANSLATE_NOOP("Message", "%1 is an archive that holds none of this aircraft's files"),
    QT_TRANSLATE_NOOP("Message", "%1 is already there and is not in the archive"),
    QT_TRANSLATE_NOOP("Message", "the file could not be read when the panel set was loaded, and saving would replace "
                                 "its panels with only the entries added since"),
    QT_TRANSLATE_NOOP("Message", "the name is a folder"),
    QT_TRANSLATE_NOOP("Message", "the name is no plain file"),
    QT_TRANSLATE_NOOP("Message", "no such drive or name"),
    QT_TRANSLATE_NOOP("Message", "the file is read-only"),
    QT_TRANSLATE_NOOP("Message", "the folder %1 is not writable"),
    QT_TRANSLATE_NOOP("Message", "set permissions: %1"),
    QT_TRANSLATE_NOOP("Message", "read the source: %1"),
    QT_TRANSLATE_NOOP("Message", "set times: %1"),
    QT_TRANSLATE_NOOP("Message", "set attributes: %1"),
    QT_TRANSLATE_NOOP("Message", "create temporary file: %1"),
    QT_TRANSLATE_NOOP("Message", "flush to disk: %1"),
    QT_TRANSLATE_NOOP("Message", "rename over the target: %1"),
    QT_TRANSLATE_NOOP("Message", "cannot create its folder: %1"),
    // The steps of the undo history, as the Edit menu and its refusals name them
    QT_TRANSLATE_NOOP("Message", "Undo %1"),
    QT_TRANSLATE_NOOP("Message", "Redo %1"),
    QT_TRANSLATE_NOOP("Message", "Sleep of %1 Aircraft"),
    QT_TRANSLATE_NOOP("Message", "Sleep of %1 Situation"),
    QT_TRANSLATE_NOOP("Message", "Sleep of %1 Situations"),
    QT_TRANSLATE_NOOP("Message", "Sleep of %1 Scenery Area"),
    QT_TRANSLATE_NOOP("Message", "Sleep of %1 Scenery Areas"),
    QT_TRANSLATE_NOOP("Message", "Wake of %1 Aircraft"),
    QT_TRANSLATE_NOOP("Message", "Wake of %1 Situation"),
    QT_TRANSLATE_NOOP("Message", "Wake of %1 Situations"),
    QT_TRANSLATE_NOOP("Message", "Wake of %1 Scenery Area"),
    QT_TRANSLATE_NOOP("Message", "Wake of %1 Scenery Areas"),
    QT_TRANSLATE_NOOP("Message", "Delete of %1 Aircraft"),
    QT_TRANSLATE_NOOP("Message", "Delete of %1 Situation"),
    QT_TRANSLATE_NOOP("Message", "Delete of %1 Situations"),
    QT_TRANSLATE_NOOP("Message", "Delete of %1 Scenery Area"),
    QT_TRANSLATE_NOOP("Message", "Delete of %1 Scenery Areas"),
    // What applying a set would do (and did)
    QT_TRANSLATE_NOOP("Message", "nothing to change"),
    QT_TRANSLATE_NOOP("Message", "wake %1"),
    QT_TRANSLATE_NOOP("Message", "put %1 to sleep"),
    QT_TRANSLATE_NOOP("Message", "%1 no longer exists"),
    QT_TRANSLATE_NOOP("Message", "%1 no longer exist"),
    QT_TRANSLATE_NOOP("Message", "wake %1, put %2 to sleep"),
    QT_TRANSLATE_NOOP("Message", "wake %1, %2 no longer exists"),
    QT_TRANSLATE_NOOP("Message", "wake %1, %2 no longer exist"),
    QT_TRANSLATE_NOOP("Message", "put %1 to sleep, %2 no longer exists"),
    QT_TRANSLATE_NOOP("Message", "put %1 to sleep, %2 no longer exist"),
    QT_TRANSLATE_NOOP("Message", "wake %1, put %2 to sleep, %3 no longer exists"),
    QT_TRANSLATE_NOOP("Message", "wake %1, put %2 to sleep, %3 no longer exist"),
    // Why an add-on of a set could not be changed
    QT_TRANSLATE_NOOP("Message", "it is awake already"),
    QT_TRANSLATE_NOOP("Message", "it is asleep already"),
    QT_TRANSLATE_NOOP("Message", "the archiver could not unpack %1.lzh; nothing was changed"),
    QT_TRANSLATE_NOOP("Message", "the archiver could not pack it; nothing was changed"),
    QT_TRANSLATE_NOOP("Message", "a file could not be moved; the aircraft was left as it was"),
    QT_TRANSLATE_NOOP("Message", "a file could not be deleted after the move; the aircraft is awake"),
    QT_TRANSLATE_NOOP("Message", "a file could not be deleted after the move; the aircraft is asleep"),
    QT_TRANSLATE_NOOP("Message", "%1 has the same name and belongs to another aircraft. Rename one of them first"),
    QT_TRANSLATE_NOOP("Message", "%1 is already there and belongs to another aircraft. Rename one of them first"),
    QT_TRANSLATE_NOOP("Message", "%1. Move or rename it first"),
    QT_TRANSLATE_NOOP("Message", "it has no model (%1.mdl) and no textures (%2.?af), and an archive cannot be empty"),
    QT_TRANSLATE_NOOP("Message", "a file %1 is in the pilots folder already and belongs to another situation"),
    QT_TRANSLATE_NOOP("Message", "a file %1 is in the garage already and belongs to another situation"),
    QT_TRANSLATE_NOOP("Message", "the file could not be moved"),
    // Why a set file cannot be read
    QT_TRANSLATE_NOOP("Message", "the file is larger than a set can be"),
    QT_TRANSLATE_NOOP("Message", "text that is not UTF-8"),
    QT_TRANSLATE_NOOP("Message", "a '%' not followed by two hex digits"),
    QT_TRANSLATE_NOOP("Message", "the character \"%1\", which code page 932 cannot hold"),
    QT_TRANSLATE_NOOP("Message", "\"%1\" is not aircraft, situation or scenery"),
    QT_TRANSLATE_NOOP("Message", "aircraft needs one field after a tab"),
    QT_TRANSLATE_NOOP("Message", "situation needs one field after a tab"),
    QT_TRANSLATE_NOOP("Message", "scenery needs two fields after a tab"),
    QT_TRANSLATE_NOOP("Message", "aircraft without a file name"),
    QT_TRANSLATE_NOOP("Message", "situation without a file name"),
    // The counts of a garage check
    QT_TRANSLATE_NOOP("Message", "%1 archive"),
    QT_TRANSLATE_NOOP("Message", "%1 archives"),
    QT_TRANSLATE_NOOP("Message", "%1 .air file"),
    QT_TRANSLATE_NOOP("Message", "%1 .air files"),
    QT_TRANSLATE_NOOP("Message", "%1 finding"),
    QT_TRANSLATE_NOOP("Message", "%1 findings"),
};

} // namespace

// Gives callers the whole-message patterns and captions as one read-only view. Each entry is the
// untranslated text marked with QT_TRANSLATE_NOOP under the context "Message", so a caller must
// translate it with that same context, for example QCoreApplication::translate("Message",
// pattern), before filling its %1, %2 markers. Because the array has static storage, the view
// stays valid for the whole run. The caller can read the entries but cannot change them.
std::span<const char* const> MessagePatterns()
{
    // The span's length is taken from the array's bound, so adding a pattern to Messages makes the
    // view one longer with no other edit here. The entries keep the order in which they are
    // written above, and nothing in this function sorts or removes any of them. A text that
    // appears in both lists, such as "Undo %1", is one source string under one context. Qt's
    // translation tools therefore give it a single translation wherever it is looked up.
    return Messages;
}

// Gives callers the reason fragments, the part names and the step names as a second read-only
// view, under the same "Message" context as MessagePatterns. A reason is meant to go into a
// message's marker. For example, "the file is read-only" can become the %2 of "Cannot open file
// \"%1\": %2". Reasons such as "area record %1: its title" have markers of their own, so the
// caller fills those first and then places the finished text into the message.
std::span<const char* const> ReasonPatterns()
{
    // The view covers exactly the Reasons array, and its size follows the array's bound just as in
    // MessagePatterns. Keeping the two arrays apart lets a caller tell whole messages from the
    // fragments that go inside them. Both views still share the one translation context "Message",
    // so a translated string comes out the same whichever list it came from.
    return Reasons;
}
