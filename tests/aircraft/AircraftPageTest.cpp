// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page driven as the user drives it, on the offscreen platform, with
// every message box answered through the dialog seam. The page works on its own
// catalogue, with a fake archiver or the real one.
#include "AircraftPageFixture.h"
#include "ImmutableFile.h"
#include "Widgets.h"
#include "aircraft/AircraftCatalogue.h"
#include "aircraft/forms/AircraftPage.h"
#include "forms/LoadingStatusWindow.h"
#include "forms/WriterGuard.h"
#include "panels/TFSPanels.h"
#include "panels/forms/TChangePanelDialog.h"
#include "platform/Errors.h"
#include "platform/InstallationLock.h"
#include "history/UndoHistory.h"
#include "session/Session.h"
#include "session/TimedWriterWait.h"
#include "session/WriterLock.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace platform::ui;
using aircraft::TAircraft;
using aircrafttest::FakeArchiver;
using aircrafttest::RecordAir;
using testsupport::Find;

namespace {

constexpr const char* Caption = "Orvik Manager";

using aircrafttest::AircraftPageTest;

// Fills the page from disk and checks that both lists are sorted case-insensitively ("cessna 182"
// falls between "Boeing 737" and "Zlin 142"), that the title made of bytes above 0x7F sorts after
// every ASCII title, and that the counts, the stale flag and the status window all agree with what
// was read.
TEST_F(AircraftPageTest, FillListsBothFoldersSortedWithCountsAndTheStatusWindow)
{
    WriteAvailable("zlin", "Zlin 142");
    WriteAvailable("cessna", "cessna 182");
    WriteAvailable("b737", "Boeing 737");
    WriteAvailable("sjis", "\x83\x5a\x83\x58\x83\x69");
    WriteSleeping("cub", "Piper Cub");
    // A sleeping aircraft is any ".air" in the garage, archive or not.
    prefix.WriteFile("FSFW/Garage/lone.air", RecordAir("Lone"));
    ShowAircraftPage();

    EXPECT_EQ(Titles(List1()),
              (std::vector<std::string>{"Boeing 737", "cessna 182", "Zlin 142", "\x83\x5a\x83\x58\x83\x69"}));
    // The row shows the title converted from its raw bytes to Unicode, not the bytes passed to
    // WriteAvailable, so the conversion happens between the file and the model.
    EXPECT_EQ(List1().model()->index(3, 0).data().toString(), QString::fromUtf8("セスナ"));
    EXPECT_EQ(Titles(List2()), (std::vector<std::string>{"Lone", "Piper Cub"}));
    EXPECT_EQ(Count1(), "4");
    EXPECT_EQ(Count2(), "2");
    EXPECT_FALSE(page->IsStale());
    EXPECT_FALSE(status->isVisible());
    // The last file read was one of the garage's.
    const std::string last = Find<QLabel>(*status, "Label2").text().toStdString();
    // The order in which a folder is read is not fixed, so either of the two garage files may be
    // the last one named in the status window.
    EXPECT_TRUE(last == "cub.air" || last == "lone.air") << last;
    const TAircraft* cub = List2().ObjectAs<TAircraft>(1);
    EXPECT_TRUE(cub->Sleeping);
    EXPECT_EQ(cub->Folder, "C:\\FSFW\\Garage");
    EXPECT_EQ(cub->Folders.pilots, "C:\\FSFW\\pilots");

    // Showing the page again reads nothing, whatever changed on disk.
    WriteAvailable("new", "New one");
    // "new" was written after the first fill, yet the count stays 4: once the page has been filled
    // and is not stale, Refresh does not read the folders again.
    page->Refresh();
    EXPECT_EQ(List1().Count(), 4);
}

// A named pipe in the garage makes the read fail partway: the available list and its count keep
// what was read before the failure, the garage count stays 0, and the page stays stale so that it
// reads again when next shown.
TEST_F(AircraftPageTest, FillThatMeetsAnUnreadableFileStopsClosesTheWindowAndStaysStale)
{
    WriteAvailable("b737", "Boeing 737");
    WriteAvailable("cub", "Piper Cub");
    // mkfifo creates a FIFO rather than a regular file, and opening it for reading is what raises
    // the FileOpenError.
    ASSERT_EQ(mkfifo(prefix.HostPath("FSFW/Garage/pipe.air").c_str(), 0644), 0);
    // As showing the page calls it; the error goes on to the standard error box.
    EXPECT_THROW(ShowAircraftPage(), platform::FileOpenError);
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Boeing 737", "Piper Cub"}));
    EXPECT_EQ(Count1(), "2");
    EXPECT_EQ(Count2(), "0");
    EXPECT_FALSE(status->isVisible());
    EXPECT_TRUE(page->IsStale());
}

// Packing stops at the first aircraft that fails: Alpha is moved, Bravo is refused because the
// fake listing (empty by default) shows that the existing b.lzh holds none of its files, and
// Charlie is left alone.
TEST_F(AircraftPageTest, ThreeSelectedOfWhichTheSecondFailsToPack)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteAvailable("c", "Charlie");
    WriteAvailable("d", "Delta");
    WriteSleeping("b", "Bravo asleep"); // the garage already holds b.air and b.lzh
    ShowAircraftPageWithFakeArchiver();
    Select(List1(), {0, 1, 2});

    seam.Answer("Can't Pack Bravo: C:\\FSFW\\Garage\\b.lzh is an archive that holds none of this aircraft's files. "
                "Move or rename it first.",
                Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click("AircraftBtn1");

    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Bravo", "Charlie", "Delta"}));
    // Bravo and Charlie stay selected at their new rows 0 and 1, so the user can see which
    // aircraft were not moved, and nothing is selected in the garage list.
    EXPECT_EQ(SelectedRows(List1()), (std::vector<int>{0, 1}));
    EXPECT_EQ(Titles(List2()), (std::vector<std::string>{"Alpha", "Bravo asleep"}));
    EXPECT_TRUE(SelectedRows(List2()).empty());
    EXPECT_EQ(Count1(), "3");
    EXPECT_EQ(Count2(), "2");
    EXPECT_EQ(fake.calls.size(), 2u); // Alpha's pack and Bravo's listing: Charlie was never tried
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/c.mdl"));
    // The refused pack leaves the archive that was already in the garage exactly as WriteSleeping
    // wrote it.
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/b.lzh"), "archive of b");
}

// The window takes the writer lock for an operation only while it runs: another run
// could take it before and after, not during.
TEST_F(AircraftPageTest, SleepHoldsTheWriterLockWhileItRunsAndNeverWhileIdle)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPageWithFakeArchiver();
    // This lock object uses the same lock file that the page's writer lock uses, so its TryTake
    // succeeds only while the page does not hold that lock.
    platform::InstallationLock otherRun(session::WriterLock::FileFor(session.SimFolder()));
    ASSERT_TRUE(otherRun.TryTake("probe")) << "shown and idle";
    otherRun.Release();

    std::vector<bool> heldWhilePacking;
    const auto pack = fake.run;
    // Wraps the fake archiver so that each pack first probes the lock: TryTake failing means the
    // page holds the lock at that moment. The wrapper then hands over to the original handler so
    // the pack still succeeds.
    fake.run = [&](const std::string& commandLine) {
        heldWhilePacking.push_back(!otherRun.TryTake("probe"));
        otherRun.Release();
        return pack(commandLine);
    };
    List1().SetSelected(0, true);
    Click("AircraftBtn1");
    EXPECT_EQ(heldWhilePacking, std::vector<bool>{true});
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"Alpha"});
    // Once the press has finished, the lock is free again, so it is held only for the length of
    // one operation.
    EXPECT_TRUE(otherRun.TryTake("probe")) << "released when the sleep ended";
}

// Another run changes the simulator: the page waits, then ends the operation with an
// error that names that run, having changed nothing.
TEST_F(AircraftPageTest, AnotherRunHoldingTheWriterLockIsNamedAndNothingChanges)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPageWithFakeArchiver();
    platform::InstallationLock otherRun(session::WriterLock::FileFor(session.SimFolder()));
    ASSERT_TRUE(otherRun.TryTake("orvik-manager set-apply Japan"));
    forms::WriterGuard::SetWaitLimit(std::chrono::milliseconds(50));

    // Both holders are in this process, so the message names this process's pid together with the
    // label that was passed to TryTake.
    seam.Answer("Another run of Orvik Manager (process " + std::to_string(getpid()) +
                    ": orvik-manager set-apply Japan) is changing this simulator. Nothing was changed; try again when "
                    "it has finished.",
                Caption, MB_OK | MB_ICONHAND, IDOK);
    List1().SetSelected(0, true);
    Click("AircraftBtn1");
    forms::WriterGuard::SetWaitLimit(session::TimedWriterWait::DefaultLimit);

    // The wait ran out before any archiver call: no command line was recorded, the model is still
    // in pilots, and no undo step was recorded.
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Alpha"});
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.mdl"));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(host.findChild<QWidget*>(QStringLiteral("WriterWait")), nullptr) << "the waiting window is gone";
}

// While it waits, the page says for whom in a window of its own; once the other run
// ends, the operation goes on.
TEST_F(AircraftPageTest, AWaitForAnotherRunIsShownAndEndsWhenThatRunDoes)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPageWithFakeArchiver();
    platform::InstallationLock otherRun(session::WriterLock::FileFor(session.SimFolder()));
    ASSERT_TRUE(otherRun.TryTake("orvik-manager wake aircraft b.air"));
    QString shown;
    // A zero-delay timer runs only when an event loop turns, and the page's wait turns one. The
    // handler therefore runs during the Click, reads the label from the visible wait window, and
    // then releases the lock so that the waiting operation can go on.
    QTimer::singleShot(0, &host, [&] {
        if (const auto* wait = host.findChild<QWidget*>(QStringLiteral("WriterWait")); wait && wait->isVisible())
            shown = Find<QLabel>(*wait, "Label1").text();
        otherRun.Release();
    });
    List1().SetSelected(0, true);
    Click("AircraftBtn1");

    EXPECT_EQ(shown.toStdString(), "Another run of Orvik Manager (process " + std::to_string(getpid()) +
                                       ": orvik-manager wake aircraft b.air) is changing this simulator. Waiting for "
                                       "it to finish...");
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(host.findChild<QWidget*>(QStringLiteral("WriterWait")), nullptr);
}

// Each press shows the message for one way a move can end. No aircraft moves in any of them, so
// the counts at the end are still 2 and 1.
TEST_F(AircraftPageTest, MoveMessagesForEachResult)
{
    WriteAvailable("a", "Alpha");
    prefix.WriteFile("FSFW/pilots/bare.air", RecordAir("Bare"));
    WriteSleeping("s", "Sierra");
    ShowAircraftPageWithFakeArchiver();

    // Bare (row 1) has only its .air file, and the message reports that an archive cannot be built
    // from nothing.
    seam.Answer("Can't Pack Bare: it has no model (bare.mdl) and no textures (bare.?af), and an archive cannot be "
                "empty.",
                Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    List1().SetSelected(1, true);
    Click("AircraftBtn1");

    fake.run = [](const std::string&) { return 2; };
    seam.Answer("Packing was canceled", Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    List1().SetSelected(1, false);
    List1().SetSelected(0, true);
    Click("AircraftBtn1");

    seam.Answer("Unpacking was canceled", Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    List2().SetSelected(0, true);
    Click("AircraftBtn2");

    // An entry whose aircraft is no longer where its list says.
    List2().ObjectAs<TAircraft>(0)->Sleeping = false;
    seam.Answer("Unknown Error", Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click("AircraftBtn2");

    // A model with an upper-case extension in pilots still counts as a clash, and the empty fake
    // listing shows that it is not in the archive, so the wake is refused before any file is
    // overwritten.
    prefix.WriteFile("FSFW/pilots/s.MDL", "another aircraft's model");
    List2().ObjectAs<TAircraft>(0)->Sleeping = true;
    seam.Answer("Can't Unpack Sierra: C:\\FSFW\\pilots\\s.MDL is already there and is not in the archive. "
                "Move or rename it first.",
                Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click("AircraftBtn2");
    EXPECT_EQ(List1().Count(), 2);
    EXPECT_EQ(List2().Count(), 1);
}

// With nothing selected, either move button only rewrites both counts from the list sizes,
// replacing "x" and "y", and calls no archiver.
TEST_F(AircraftPageTest, NothingSelectedOnlyRewritesTheCounts)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPageWithFakeArchiver();
    Count1Label().setText("x");
    Count2Label().setText("y");
    Click("AircraftBtn1");
    EXPECT_EQ(Count1(), "1");
    EXPECT_EQ(Count2(), "0");
    Count1Label().setText("x");
    Click("AircraftBtn2");
    EXPECT_EQ(Count1(), "1");
    EXPECT_TRUE(fake.calls.empty());
}

// Two entries with the same title are told apart by their object, not by their title: the entry
// that was chosen is the same pointer in the garage list, and only its own .air file is moved.
TEST_F(AircraftPageTest, TwoAircraftWithOneTitleEachMoveByTheirOwnEntry)
{
    WriteAvailable("first", "Twin Otter");
    WriteAvailable("second", "Twin Otter");
    ShowAircraftPageWithFakeArchiver();
    ASSERT_EQ(Titles(List1()), (std::vector<std::string>{"Twin Otter", "Twin Otter"}));
    TAircraft* chosen = List1().ObjectAs<TAircraft>(1);
    const std::string moved = chosen->Name;
    const std::string stayed = List1().ObjectAs<TAircraft>(0)->Name;

    List1().SetSelected(1, true);
    Click("AircraftBtn1");
    ASSERT_EQ(List2().Count(), 1);
    EXPECT_EQ(List2().ObjectAs<TAircraft>(0), chosen);
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/" + moved + ".air"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/" + stayed + ".air"));
    EXPECT_NE(List1().ObjectAs<TAircraft>(0), chosen);
}

// When both lists have a selection, Delete works on the available list only. Count2 keeping
// "untouched" shows that the garage side was not even recounted.
TEST_F(AircraftPageTest, DeleteWorksOnTheAvailableListWhenBothHaveSelections)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteSleeping("s", "Sierra");
    ShowAircraftPage();
    Select(List1(), {1});
    Select(List2(), {0});
    Count2Label().setText("untouched");

    // The delete question is the only box for this press. The answer IDYES goes ahead, and the
    // air, model and texture files of b are removed.
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    Click("AircraftBtn3");
    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Count1(), "1");
    EXPECT_EQ(Count2(), "untouched");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.air"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.mdl"));
    EXPECT_FALSE(prefix.Exists("FSFW/texture/b.raf"));
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/s.lzh"));

    // Only the sleeping list selected now: its aircraft goes, archive and all.
    List1().clearSelection();
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    Click("AircraftBtn3");
    EXPECT_EQ(List2().Count(), 0);
    EXPECT_EQ(Count2(), "0");
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/s.lzh"));
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/s.air"));
}

TEST_F(AircraftPageTest, NoToTheDeleteQuestionDeletesNothing)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPage();
    Select(List1(), {0});
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDNO);
    Click("AircraftBtn3");
    EXPECT_EQ(List1().Count(), 1);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.mdl"));

    // Nothing selected: no question at all.
    List1().clearSelection();
    Click("AircraftBtn3");
}

// Both models are made undeletable, but only the FS5-layout aircraft is refused: "Record layout"
// is deleted even though its model file cannot be, while "Old layout" shows an error and keeps its
// row.
TEST_F(AircraftPageTest, UndeletableModelCountsForFs5AircraftOnly)
{
    WriteAvailable("rec", "Record layout");
    WriteAvailable("old", "Old layout");
    prefix.WriteFile("FSFW/pilots/old.air", aircrafttest::Fs5Air("Old layout"));
    aircrafttest::ImmutableFile recModel(prefix.HostPath("FSFW/pilots/rec.mdl"));
    aircrafttest::ImmutableFile oldModel(prefix.HostPath("FSFW/pilots/old.mdl"));
    // Some file systems cannot mark a file undeletable; the test is skipped there instead of
    // failing.
    if (!recModel.Active() || !oldModel.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    ShowAircraftPage();
    Select(List1(), {0, 1});
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer("Can't delete Old layout", "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click("AircraftBtn3");
    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Old layout"});
    EXPECT_EQ(Count1(), "1");
}

// Information shows the focused entry, not the selected one. In List1 the focus is row 1 (Bravo)
// while the selection is row 0 (Alpha), and List1 is used because it has a selection even though
// List2 has a focused entry. The caption is the title.
TEST_F(AircraftPageTest, InformationShowsTheFocusedEntryOfTheListWithASelection)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteSleeping("s", "Sierra");
    ShowAircraftPage();
    // With nothing selected in either list, no box is answered, so any box shown here would be
    // unanswered.
    Click("Button2"); // nothing selected: nothing shown

    List1().SetItemIndex(1);
    List1().clearSelection();
    Select(List1(), {0});
    List2().SetItemIndex(0);
    seam.Answer("File Name : b.air", "Bravo", MB_OK, IDOK);
    Click("Button2");

    List1().clearSelection();
    Select(List2(), {0});
    seam.Answer("File Name : s.air", "Sierra", MB_OK, IDOK);
    Click("Button2");
}

// The real archiver moves a whole aircraft into the garage and back. The large repetitive files
// make the archiver compress, and the texture with a mixed-case name has to be found and returned
// under its own name.
TEST_F(AircraftPageTest, SleepAndWakeThroughTheArchiverLeaveAValidArchiveAndComeBackWhole)
{
    prefix.WriteFile("FSFW/pilots/c182.air", RecordAir("Cessna 182", 'C'));
    prefix.WriteFile("FSFW/pilots/c182.mdl", std::string(20000, 'm') + "model");
    prefix.WriteFile("FSFW/texture/c182.raf", std::string(65536, 'r'));
    prefix.WriteFile("FSFW/texture/C182.SAF", "second texture");
    archiver::UnlhaLibrary* real = aircrafttest::RealArchiver();
    if (!real)
        GTEST_SKIP() << "libunlha32.so is not built yet";
    ShowAircraftPage(*real);
    const std::string model = prefix.ReadFile("FSFW/pilots/c182.mdl");

    Select(List1(), {0});
    Click("AircraftBtn1");
    ASSERT_EQ(Titles(List2()), std::vector<std::string>{"Cessna 182"});
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/c182.mdl"));
    const std::string archive = prefix.HostPath("FSFW/Garage/c182.lzh").string();
    // "lhasa t" checks the archive's integrity and exits with 0 only when every member's check
    // passes.
    EXPECT_EQ(std::system(("lhasa t '" + archive + "' >/dev/null 2>&1").c_str()), 0);

    Select(List2(), {0});
    Click("AircraftBtn2");
    ASSERT_EQ(Titles(List1()), std::vector<std::string>{"Cessna 182"});
    EXPECT_EQ(Count1(), "1");
    EXPECT_EQ(Count2(), "0");
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/c182.mdl"), model);
    EXPECT_EQ(prefix.ReadFile("FSFW/texture/C182.SAF"), "second texture");
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/c182.lzh"));
}

} // namespace

namespace {

// Answers Cancel once the first aircraft is done.
struct CancelAfterFirst : fileops::BatchProgress {
    // Counts the aircraft that have been begun; Cancelled answers true as soon as one has begun,
    // so every check after the first Begin cancels.
    std::size_t begun = 0;
    void Begin(std::size_t, std::size_t, const std::string&) override { ++begun; }
    bool Cancelled() override { return begun > 0; }
};

// A Cancel after the first of three deletes: that aircraft's files and row are gone,
// the other two keep theirs, the user is told, and the undo step holds that one.
TEST_F(AircraftPageTest, CancelAfterTheFirstOfThreeDeletesOnlyThatOne)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteAvailable("c", "Charlie");
    ShowAircraftPage();
    std::vector<std::string> captions;
    // The page builds its progress through this maker. Recording the captions shows that it is
    // called once per press, with the operation's caption.
    page->SetProgressMaker([&](QWidget*, const QString& caption) {
        captions.push_back(caption.toStdString());
        return std::make_unique<CancelAfterFirst>();
    });
    for (int i = 0; i < List1().Count(); ++i)
        List1().SetSelected(i, true);
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer("Cancelled: 1 of 3 were deleted; the others were left as they were.", Caption,
                MB_OK | MB_ICONINFORMATION, IDOK);
    Click("AircraftBtn3");
    EXPECT_EQ(captions, std::vector<std::string>{"Deleting Aircraft"});
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Bravo", "Charlie"}));
    EXPECT_EQ(Count1(), "2");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/a.air"));
    EXPECT_FALSE(prefix.Exists("FSFW/texture/a.raf"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/b.air"));
    EXPECT_TRUE(prefix.Exists("FSFW/texture/c.raf"));
    // The press is one step of what was done: its undo brings back just that aircraft.
    EXPECT_EQ(history.UndoText(), "Undo Delete of 1 Aircraft");
    ASSERT_TRUE(history.Undo().done);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.air"));
    EXPECT_TRUE(prefix.Exists("FSFW/texture/a.raf"));
}

} // namespace
