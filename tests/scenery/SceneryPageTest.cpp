// SPDX-License-Identifier: GPL-2.0-or-later
#include "SampleLibrary.h"
#include "SceneryGuiTest.h"
#include "VisBytes.h"
#include "Widgets.h"

#include "forms/AddonList.h"
#include "platform/Errors.h"
#include "scenery/TVis.h"
#include "scenery/forms/SceneryPage.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <memory>

using namespace platform::ui;
using scenerytest::VisBytes;

namespace {

const std::string Tokyo = "\x93\x8c\x8b\x9e Tokyo"; // code page 932
const std::string Osaka = "\x91\xe5\x8d\xe3 Osaka";
// This is the sample library's entry order. Changing state must never reorder entries in memory.
const std::vector<std::string> FileOrder = {"Default Scenery", "Chicago", "Seattle", "Hawaii",
                                            Tokyo, "Paris", Osaka};
// These flags are passed to seam.Answer with the expected text and caption of each box.
constexpr unsigned Question = MB_YESNO | MB_ICONQUESTION;
constexpr unsigned Warning = MB_YESNO | MB_ICONWARNING;

using testsupport::Find;

// Returns the bytes SetUp writes to world.vis, used to check saves and backups.
std::string SampleLibrary()
{
    return testsupport::SampleLibrary();
}

class SceneryPageTest : public scenerytest::SceneryGuiTest {
protected:
    // ScnCount1 and ScnCount2 are the count labels of the available and sleeping lists.
    // VisFileNameLabel is a push button showing the file name.
    std::string Count1() const { return Find<QLabel>(*page, "ScnCount1").text().toStdString(); }
    std::string Count2() const { return Find<QLabel>(*page, "ScnCount2").text().toStdString(); }
    std::string NameButton() const { return Find<QPushButton>(*page, "VisFileNameLabel").text().toStdString(); }

    // Every row carries a live entry of the library, in the list its state says.
    void ExpectRowsMatchTheLibrary() const
    {
        // Matches rows by pointer. Each row's object must be one of vis's entries with the same
        // title, and it must sit in Available exactly when its state is nonzero. The total row
        // count must also equal the number of entries.
        std::size_t rows = 0;
        for (forms::AddonList* list : {&Available(), &Sleeping()}) {
            for (int i = 0; i < list->Count(); ++i, ++rows) {
                const void* object = list->Objects(i);
                bool found = false;
                for (const auto& e : vis.Entries()) {
                    if (e.get() == object) {
                        found = true;
                        EXPECT_EQ(e->Title, list->Strings(i));
                        EXPECT_EQ(e->GetState() != 0, list == &Available()) << e->Title;
                    }
                }
                EXPECT_TRUE(found) << "row " << list->Strings(i) << " points at no entry";
            }
        }
        EXPECT_EQ(rows, vis.Entries().size());
    }
};

TEST_F(SceneryPageTest, FillShowsAvailableAndSleepingAreasSortedWithTheirCounts)
{
    // Both lists are sorted by title rather than file order. The code page 932 titles land after
    // the ASCII ones.
    EXPECT_EQ(Rows(Available()),
              (std::vector<std::string>{"Chicago", "Default Scenery", "Paris", "Seattle", Tokyo}));
    EXPECT_EQ(Rows(Sleeping()), (std::vector<std::string>{"Hawaii", Osaka}));
    EXPECT_EQ(Count1(), "5");
    EXPECT_EQ(Count2(), "2");
    // The caption is the file name alone, upper-cased.
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    EXPECT_FALSE(page->IsStale());
    EXPECT_FALSE(vis.Modified);
    ExpectRowsMatchTheLibrary();

    // Not stale: nothing is read again, the rows stay as they are.
    prefix.WriteFile(LibFile, VisBytes::Canonical("", "", "", "", ""));
    page->Refresh();
    EXPECT_EQ(Available().Count(), 5);
}

TEST_F(SceneryPageTest, NameButtonUpperCasesAsciiOnly)
{
    struct Case {
        std::string file;     // below C:\FSFW\scenery, host name in UTF-8
        std::string winName;  // the same in code page 932
        std::string caption;  // UTF-8, as the button shows it
    };
    // file is the host name, winName is the Windows name the page is given, and caption is the
    // button text. The & is doubled so the button shows it literally.
    const Case cases[] = {
        {"Mixed.Vis", "Mixed.Vis", "MIXED.VIS"},
        {"a&b.vis", "a&b.vis", "A&&B.VIS"}, // no mnemonic
        // The trail byte of ツ is "c"; upper-casing it would make another character.
        {"ツworld.vis", "\x83" "cworld.vis", "ツWORLD.VIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case writes a full copy of the sample, so the load succeeds and only the caption
        // differs.
        prefix.WriteFile("FSFW/scenery/" + c.file, SampleLibrary());
        Fill("C:\\FSFW\\scenery\\" + c.winName);
        EXPECT_EQ(NameButton(), c.caption);
        EXPECT_EQ(Available().Count(), 5);
    }
}

TEST_F(SceneryPageTest, LibraryThatCannotBeOpenedShowsCantLoadAndStaysStale)
{
    // The file never exists, so loading fails. The lists and counts empty, the button shows Can't
    // Load., and vis stays unloaded.
    Fill("C:\\FSFW\\scenery\\missing.vis");
    EXPECT_EQ(NameButton(), "Can't Load.");
    EXPECT_EQ(Available().Count(), 0);
    EXPECT_EQ(Sleeping().Count(), 0);
    EXPECT_EQ(Count1(), "0");
    EXPECT_EQ(Count2(), "0");
    EXPECT_TRUE(page->IsStale());
    EXPECT_FALSE(vis.Loaded);

    // Saving is refused quietly until a library loads: no file, no dialog, no box.
    page->SaveLibrary();
    page->SaveLibraryAs();
    // Neither save call creates the file or shows any box or dialog.
    EXPECT_FALSE(prefix.Exists("FSFW/scenery/missing.vis"));
    EXPECT_TRUE(seam.Messages().empty());
    EXPECT_TRUE(seam.FileDialogs().empty());
}

TEST_F(SceneryPageTest, RefusedLibrarySaysWhyAndShowsCantLoad)
{
    const std::string path = "C:\\FSFW\\scenery\\big.vis";
    // These 40000 bytes of 0x01 make TVis refuse the file. A separate probe TVis supplies the
    // exact failure text the page must show.
    prefix.WriteFile("FSFW/scenery/big.vis", std::string(40000, '\x01'));
    scenery::TVis probe;
    ASSERT_EQ(probe.Load(path), scenery::TVis::LoadResult::Refused);
    // The page must report the refusal in a stop box titled Can't Load., using the English form of
    // that failure.
    seam.Answer(messages::English(probe.LoadFailure()), "Can't Load.", MB_OK | MB_ICONSTOP, IDOK);

    Fill(path);
    EXPECT_EQ(NameButton(), "Can't Load.");
    EXPECT_EQ(Available().Count(), 0);
    EXPECT_TRUE(page->IsStale());
}

TEST_F(SceneryPageTest, SleepingThreeWithTheDefaultAnsweredNoMovesTheOtherTwo)
{
    // Three available rows are selected, one of them Default Scenery. No to the warning keeps only
    // Default Scenery, and the other two sleep.
    Select(Available(), "Chicago");
    Select(Available(), "Default Scenery");
    Select(Available(), "Paris");
    Select(Sleeping(), "Hawaii"); // not looked at
    seam.Answer("Default Scenery is default scenery!! Sleep ?", "Caution", Warning, IDNO);

    // SceneryBtn1 moves the selected available rows to Sleeping.
    ClickButton("SceneryBtn1");

    EXPECT_EQ(Rows(Available()), (std::vector<std::string>{"Default Scenery", "Seattle", Tokyo}));
    // The refused row keeps its selection, and moved rows arrive unselected, leaving Hawaii the
    // only sleeping selection.
    EXPECT_EQ(SelectedRows(Available()), (std::vector<std::string>{"Default Scenery"}));
    EXPECT_EQ(Rows(Sleeping()), (std::vector<std::string>{"Chicago", "Hawaii", "Paris", Osaka}));
    EXPECT_EQ(SelectedRows(Sleeping()), (std::vector<std::string>{"Hawaii"}));
    EXPECT_EQ(Count1(), "3");
    EXPECT_EQ(Count2(), "4");
    EXPECT_TRUE(vis.Modified);
    // Sleeping changes an entry's state, not its place in memory.
    EXPECT_EQ(EntryTitles(), FileOrder);
    ExpectRowsMatchTheLibrary();
}

TEST_F(SceneryPageTest, ArrowsWithoutASelectionInTheirSourceDoNothing)
{
    Select(Sleeping(), "Hawaii");
    // Only Sleeping has a selection, so the sleep arrow has nothing to move.
    ClickButton("SceneryBtn1");
    // Hawaii is deselected so that the wake arrow below sees no selection in its source either.
    Sleeping().SetSelected(0, false);
    Select(Available(), "Chicago");
    ClickButton("SceneryBtn2");
    EXPECT_EQ(Available().Count(), 5);
    EXPECT_EQ(Sleeping().Count(), 2);
    EXPECT_FALSE(vis.Modified);
}

// Sleeping and waking keep the library's order; a woken default area is written with
// state 1 and is not asked about again.
TEST_F(SceneryPageTest, SleepAndWakeKeepFileOrderAndDefaultBecomesOrdinary)
{
    // Yes lets Default Scenery sleep along with Tokyo. Waking it and Osaka asks nothing, and
    // sleeping it again asks nothing, leaving 4 available and 3 asleep.
    Select(Available(), "Default Scenery");
    Select(Available(), Tokyo);
    seam.Answer("Default Scenery is default scenery!! Sleep ?", "Caution", Warning, IDYES);
    ClickButton("SceneryBtn1");
    Select(Sleeping(), "Default Scenery");
    Select(Sleeping(), Osaka);
    ClickButton("SceneryBtn2"); // waking asks nothing
    Select(Available(), "Default Scenery");
    ClickButton("SceneryBtn1"); // no longer default: no question
    EXPECT_EQ(Rows(Sleeping()), (std::vector<std::string>{"Default Scenery", "Hawaii", Tokyo}));
    EXPECT_EQ(Count1(), "4");
    EXPECT_EQ(Count2(), "3");

    // The save clears Modified and keeps the caption upper-cased.
    page->SaveLibrary();
    EXPECT_FALSE(vis.Modified);
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    scenery::TVis saved;
    ASSERT_EQ(saved.Load(LibPath), scenery::TVis::LoadResult::Ok);
    std::vector<std::pair<std::string, int>> states;
    for (const auto& e : saved.Entries())
        states.emplace_back(e->Title, e->GetState());
    // Each entry keeps its file position. Default Scenery is written with state 0 while it sleeps,
    // and woken Osaka has state 1.
    EXPECT_EQ(states, (std::vector<std::pair<std::string, int>>{
                          {"Default Scenery", 0}, {"Chicago", 1}, {"Seattle", 1}, {"Hawaii", 0},
                          {Tokyo, 0}, {"Paris", 2}, {Osaka, 1}}));
    // The .bk$ copy holds the file as it was before this save, which is the untouched sample.
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/world.bk$"), SampleLibrary());
}

TEST_F(SceneryPageTest, TwoAreasOfOneTitleAreTwoRowsEachWithItsOwnEntry)
{
    // There are two records with the same title but different area text, "first" and "second".
    prefix.WriteFile(LibFile, VisBytes::Canonical("", "", "",
                                                  VisBytes::Record(0, 1, "first", "Twin") +
                                                      VisBytes::Record(0, 1, "second", "Twin"),
                                                  ""));
    Fill(LibPath);
    ASSERT_EQ(Rows(Available()), (std::vector<std::string>{"Twin", "Twin"}));
    // Row 1 is taken by its object, not its title. After the move, Sleeping must hold that very
    // entry, and Available the other one, still at state 1.
    const auto* chosen = Available().ObjectAs<scenery::TScenery>(1);
    const std::string chosenArea = chosen->AreaText;
    Available().SetSelected(1, true);
    ClickButton("SceneryBtn1");
    ASSERT_EQ(Sleeping().Count(), 1);
    EXPECT_EQ(Sleeping().Objects(0), chosen);
    EXPECT_EQ(chosen->GetState(), 0);
    EXPECT_NE(Available().Objects(0), chosen);
    EXPECT_EQ(Available().ObjectAs<scenery::TScenery>(0)->GetState(), 1);

    Sleeping().SetSelected(0, true);
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    ClickButton("SceneryBtn3");
    ASSERT_EQ(vis.Entries().size(), 1u);
    // The survivor is the other twin, so the delete removed the object in the row, not the first
    // entry with that title.
    EXPECT_NE(vis.Entries()[0]->AreaText, chosenArea);
    ExpectRowsMatchTheLibrary();
}

TEST_F(SceneryPageTest, DeleteWorksOnTheListWithASelectionAndAsksForDefaultScenery)
{
    // Nothing selected: nothing asked.
    ClickButton("SceneryBtn3");

    // A No to the first question changes nothing.
    Select(Available(), "Chicago");
    // After No, all 7 entries remain and Chicago stays selected. It is therefore deleted below
    // together with Seattle, while Default Scenery is kept by the second No.
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDNO);
    ClickButton("SceneryBtn3");
    EXPECT_EQ(vis.Entries().size(), 7u);

    // Default scenery answered No stays; the rest goes at once.
    Select(Available(), "Default Scenery");
    Select(Available(), "Seattle");
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    seam.Answer("Default Scenery is default scenery!! Delete ?", "Caution", Warning, IDNO);
    ClickButton("SceneryBtn3");
    EXPECT_EQ(Rows(Available()), (std::vector<std::string>{"Default Scenery", "Paris", Tokyo}));
    EXPECT_EQ(Count1(), "3");
    EXPECT_TRUE(vis.Modified);
    // The remaining entries stay in file order.
    EXPECT_EQ(EntryTitles(),
              (std::vector<std::string>{"Default Scenery", "Hawaii", Tokyo, "Paris", Osaka}));
    ExpectRowsMatchTheLibrary();
}

TEST_F(SceneryPageTest, DeleteWithRowsSelectedOnlyInSleepingSceneryChangesOnlyItsCount)
{
    Select(Sleeping(), Osaka);
    // This marker shows that the delete rewrites only the count of the list it worked on.
    Find<QLabel>(*page, "ScnCount1").setText(QStringLiteral("untouched"));
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    ClickButton("SceneryBtn3");
    EXPECT_EQ(Rows(Sleeping()), (std::vector<std::string>{"Hawaii"}));
    EXPECT_EQ(Count2(), "1");
    EXPECT_EQ(Count1(), "untouched");
    EXPECT_EQ(Available().Count(), 5);

    // Gone from the next save.
    page->SaveLibrary();
    scenery::TVis saved;
    ASSERT_EQ(saved.Load(LibPath), scenery::TVis::LoadResult::Ok);
    // The 7 entries less Osaka leave 6 written.
    EXPECT_EQ(saved.Entries().size(), 6u);
}

TEST_F(SceneryPageTest, OpenAsksToSaveThenLoadsTheChosenFile)
{
    // other.vis holds a single sleeping record titled Other.
    prefix.WriteFile("FSFW/scenery/other.vis",
                     VisBytes::Canonical("", "", "", VisBytes::Record(0, 0, "", "Other"), ""));
    Select(Available(), "Chicago");
    // Putting Chicago to sleep marks the library modified, so Open asks to save first.
    ClickButton("SceneryBtn1");

    // Cancel in the dialog changes nothing, after a No the changes are still there.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    // The dialog result is nullopt, so Open changes nothing after the No.
    seam.OnFileDialog("OpenDialog1", std::nullopt);
    page->OpenLibrary();
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    // The dialog starts in the current library's folder, ending with a backslash.
    EXPECT_EQ(seam.FileDialogs()[0].initialDir, "C:\\FSFW\\scenery\\");
    EXPECT_EQ(page->LibraryFile(), LibPath);
    EXPECT_TRUE(vis.Modified);
    // Chicago, Hawaii and Osaka are sleeping.
    EXPECT_EQ(Count2(), "3");

    // No, then a file: the changes are dropped by the load.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    seam.OnFileDialog("OpenDialog1", "C:\\FSFW\\scenery\\other.vis");
    page->OpenLibrary();
    EXPECT_EQ(page->LibraryFile(), "C:\\FSFW\\scenery\\other.vis");
    EXPECT_EQ(NameButton(), "OTHER.VIS");
    EXPECT_EQ(Rows(Sleeping()), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(Count1(), "0");
    EXPECT_FALSE(vis.Modified);
    // After the No, world.vis on disk still holds the sample.
    EXPECT_EQ(prefix.ReadFile(LibFile), SampleLibrary());

    // Yes saves before the dialog, and the lists fill at once.
    Sleeping().SetSelected(0, true);
    // Waking Other modifies other.vis in memory, so Yes must save it before the dialog opens
    // world.vis.
    ClickButton("SceneryBtn2");
    seam.Answer("Save changes to other.vis ?", "Orvik Manager", Warning, IDYES);
    seam.OnFileDialog("OpenDialog1", LibPath);
    page->OpenLibrary();
    EXPECT_EQ(Available().Count(), 5);
    scenery::TVis other;
    ASSERT_EQ(other.Load("C:\\FSFW\\scenery\\other.vis"), scenery::TVis::LoadResult::Ok);
    EXPECT_EQ(other.Entries()[0]->GetState(), 1);
}

TEST_F(SceneryPageTest, SaveAsShowsTheNameAsTypedAndTheNextFillUpperCasesIt)
{
    seam.OnFileDialog("SaveDialog1", "C:\\FSFW\\scenery\\mylib.vis");
    page->SaveLibraryAs();
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    EXPECT_EQ(seam.FileDialogs()[0].initialDir, "C:\\FSFW\\scenery\\");
    // Every Save As proposes untitled.vis.
    EXPECT_EQ(seam.FileDialogs()[0].fileName, "untitled.vis");
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/mylib.vis"), SampleLibrary());
    EXPECT_EQ(page->LibraryFile(), "C:\\FSFW\\scenery\\mylib.vis");
    EXPECT_EQ(vis.FileName, "C:\\FSFW\\scenery\\mylib.vis");
    // Right after Save As, the caption shows the name as typed. The next Fill upper-cases it.
    EXPECT_EQ(NameButton(), "mylib.vis");

    // The dialog offers "untitled.vis" every time, not the name chosen last.
    seam.OnFileDialog("SaveDialog1", std::nullopt);
    page->SaveLibraryAs();
    ASSERT_EQ(seam.FileDialogs().size(), 2u);
    EXPECT_EQ(seam.FileDialogs()[1].fileName, "untitled.vis");

    Fill(page->LibraryFile());
    EXPECT_EQ(NameButton(), "MYLIB.VIS");
}

TEST_F(SceneryPageTest, FailedSaveAsKeepsTheNameAndTheChanges)
{
    Select(Available(), "Chicago");
    ClickButton("SceneryBtn1");
    // The folder does not exist, so the write throws FileCreateError naming the target. The page
    // keeps its name, caption, changes and vis.FileName.
    const std::string target = "C:\\NoSuchFolder\\mylib.vis";
    seam.OnFileDialog("SaveDialog1", target);
    try {
        page->SaveLibraryAs();
        ADD_FAILURE() << "saved";
    } catch (const platform::FileCreateError& e) {
        EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
    }
    EXPECT_EQ(page->LibraryFile(), LibPath);
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    EXPECT_TRUE(vis.Modified);
    EXPECT_EQ(vis.FileName, LibPath);
}

TEST_F(SceneryPageTest, NameButtonOpensTheInformationDialog)
{
    // While the dialog runs modally, the callback checks that Edit1 shows the sample's description
    // and then clicks Button2 inside it.
    seam.OnModal("VisInfoDialog", [](TForm& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit1").text().toStdString(), "Orvik sample scenery");
        testsupport::Click(dialog, "Button2");
    });
    ClickButton("VisFileNameLabel");
    // Exactly one modal form was shown, the information dialog.
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"VisInfoDialog"});
}

// Another program wrote the library after the page loaded it: the save asks, No keeps
// the change in memory and writes nothing, Yes writes over the file, Reload drops the
// change and lists the file as it is now.
TEST_F(SceneryPageTest, LibraryChangedOutsideIsNotOverwrittenWithoutTheQuestion)
{
    const std::string question =
        std::string(LibPath) + " was changed by another program after it was loaded. Save over it?";
    // These are Yes, No and Reload buttons with an exclamation icon, each checked by the answer
    // given.
    constexpr unsigned Ask = MB_YESNORELOAD | MB_ICONEXCLAMATION;
    const std::string theirs = VisBytes::Canonical("Theirs", "", "", VisBytes::Record(0, 1, "x", "Their Area"), "");
    Select(Available(), "Chicago");
    ClickButton("SceneryBtn1");
    // Writing the file after the load stands in for the other program's change.
    prefix.WriteFile(LibFile, theirs);

    seam.Answer(question, ApplicationTitle, Ask, IDNO);
    page->SaveLibrary();
    EXPECT_EQ(prefix.ReadFile(LibFile), theirs);
    // No writes nothing and keeps Modified set.
    EXPECT_TRUE(vis.Modified) << "the change stays in memory";

    seam.Answer(question, ApplicationTitle, Ask, IDYES);
    page->SaveLibrary();
    EXPECT_NE(prefix.ReadFile(LibFile), theirs);
    EXPECT_FALSE(vis.Modified);
    // The file now matches what was saved, so a second save asks nothing. Failures being empty
    // shows no unexpected box came up.
    page->SaveLibrary(); // what is on disk now is what was saved: no question
    EXPECT_TRUE(seam.Failures().empty());

    prefix.WriteFile(LibFile, theirs);
    Select(Available(), "Paris");
    ClickButton("SceneryBtn1");
    // Reload rereads their file, dropping Paris's sleep and leaving Their Area as the only
    // available row.
    seam.Answer(question, ApplicationTitle, Ask, IDRELOAD);
    page->SaveLibrary();
    EXPECT_EQ(prefix.ReadFile(LibFile), theirs);
    EXPECT_EQ(Rows(Available()), std::vector<std::string>{"Their Area"});
    EXPECT_FALSE(vis.Modified);
}

// The page records one step per press; undoing them gives the areas their state and
// place back, and a save forgets them (the file now holds what they changed).
TEST_F(SceneryPageTest, StateChangesAndDeletesAreUndoneUntilTheLibraryIsSaved)
{
    // The file order is captured to check that undoing a delete puts each area back in place.
    const std::vector<std::string> entries = EntryTitles();
    Select(Available(), "Default Scenery");
    seam.Answer("Default Scenery is default scenery!! Sleep ?", "Caution", MB_YESNO | MB_ICONWARNING, IDYES);
    ClickButton("SceneryBtn1");
    Select(Available(), "Paris");
    Select(Available(), "Chicago");
    seam.Answer("Do you want to delete selected scenery?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    ClickButton("SceneryBtn3");
    // The step is named by action and count, with plural "Areas" for 2.
    EXPECT_EQ(history.UndoText(), "Undo Delete of 2 Scenery Areas");

    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(EntryTitles(), entries) << "each area back at its place in the file";
    EXPECT_EQ(history.UndoText(), "Undo Sleep of 1 Scenery Area");
    ASSERT_TRUE(history.Undo().done);
    // Undo changes vis directly, so the lists are rebuilt with ShowEntries before being compared.
    page->ShowEntries();
    EXPECT_EQ(Rows(Available()),
              (std::vector<std::string>{"Chicago", "Default Scenery", "Paris", "Seattle", Tokyo}));
    ASSERT_TRUE(history.Redo().done);
    page->ShowEntries();
    EXPECT_EQ(Rows(Sleeping()), (std::vector<std::string>{"Default Scenery", "Hawaii", Osaka}));
    Select(Sleeping(), "Default Scenery");
    ClickButton("SceneryBtn2");
    EXPECT_TRUE(history.CanUndo());
    // A new step after an undo clears the redo list.
    EXPECT_FALSE(history.CanRedo()) << "a new step clears what was undone";

    page->SaveLibrary();
    // Saving forgets the history because the file now holds those changes.
    EXPECT_FALSE(history.CanUndo());
}

// Scenery areas are no files: the filter goes by title, and the rows' menu leaves the
// file commands out. A row dragged across asks what the arrow button asks.
TEST_F(SceneryPageTest, AreasFilterByTitleAndADraggedDefaultAreaAsksFirst)
{
    QLineEdit& filter = Find<QLineEdit>(*page, "SceneryFilter");
    // The filter text is Unicode, yet it matches the row whose title is stored in code page 932.
    filter.setText(QString::fromUtf8("東京"));
    EXPECT_EQ(Rows(Available()), std::vector<std::string>{Tokyo});
    // While filtering, each count reads shown / total. No sleeping title matches, so Sleeping
    // shows 0 / 2.
    EXPECT_EQ(Count1() + ", " + Count2(), "1 / 5, 0 / 2");
    // "SCENERY" matches "Default Scenery" regardless of case.
    filter.setText(QStringLiteral("SCENERY"));
    EXPECT_EQ(Rows(Available()), std::vector<std::string>{"Default Scenery"});

    Available().SetSelected(0, true);
    // Emitting the signal opens the rows' menu without any mouse event.
    emit Available().customContextMenuRequested(QPoint(4, 4));
    QMenu& menu = Find<QMenu>(*page, "SceneryList1Menu");
    EXPECT_TRUE(Find<QAction>(menu, "CopyTitleItem").isVisible());
    EXPECT_FALSE(Find<QAction>(menu, "ShowInFolderItem").isVisible());
    EXPECT_FALSE(Find<QAction>(menu, "CopyFileNameItem").isVisible());
    menu.hide();

    seam.Answer("Default Scenery is default scenery!! Sleep ?", "Caution", Warning, IDNO);
    // The unique_ptr owns the drag data for both events. Enter is sent before drop, as a real drag
    // does.
    const std::unique_ptr<QMimeData> rows(Available().DragData());
    const QPoint at = Sleeping().viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, rows.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Sleeping().viewport(), &enter);
    QDropEvent drop(at, Qt::MoveAction, rows.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Sleeping().viewport(), &drop);
    EXPECT_EQ(Rows(Available()), std::vector<std::string>{"Default Scenery"});
    // No to the warning leaves the dragged default area available and the library unmodified.
    EXPECT_FALSE(vis.Modified);
}

} // namespace

