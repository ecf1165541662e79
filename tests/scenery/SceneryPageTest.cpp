// SPDX-License-Identifier: GPL-2.0-or-later
#include "SceneryGuiTest.h"
#include "VisBytes.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/Errors.h"
#include "scenery/TVis.h"
#include "scenery/forms/TVisInfoDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::ui;
using scenerytest::VisBytes;

namespace {

const std::string Tokyo = "\x93\x8c\x8b\x9e Tokyo"; // code page 932
const std::string Osaka = "\x91\xe5\x8d\xe3 Osaka";
const std::vector<std::string> FileOrder = {"Default Scenery", "Chicago", "Seattle", "Hawaii",
                                            Tokyo, "Paris", Osaka};
constexpr unsigned Question = MB_YESNO | MB_ICONQUESTION;
constexpr unsigned Warning = MB_YESNO | MB_ICONWARNING;

class SceneryPageTest : public scenerytest::SceneryGuiTest {
protected:
    void SetUp() override
    {
        SceneryGuiTest::SetUp();
        f = KestroForm;
    }

    TKestroForm* f = nullptr;

    std::string Count1() const { return f->ScnCount1->text().toStdString(); }
    std::string Count2() const { return f->ScnCount2->text().toStdString(); }
    std::string NameButton() const { return f->VisFileNameLabel->text().toStdString(); }

    // Every row carries a live entry of the library, in the list its state says.
    void ExpectRowsMatchTheLibrary() const
    {
        std::size_t rows = 0;
        for (TListBox* list : {f->SceneryList1, f->SceneryList2}) {
            for (int i = 0; i < list->Count(); ++i, ++rows) {
                const void* object = list->Objects(i);
                bool found = false;
                for (const auto& e : f->Vis->Entries()) {
                    if (e.get() == object) {
                        found = true;
                        EXPECT_EQ(e->Title, list->Strings(i));
                        EXPECT_EQ(e->GetState() != 0, list == f->SceneryList1) << e->Title;
                    }
                }
                EXPECT_TRUE(found) << "row " << list->Strings(i) << " points at no entry";
            }
        }
        EXPECT_EQ(rows, f->Vis->Entries().size());
    }
};

TEST_F(SceneryPageTest, FillShowsAvailableAndSleepingAreasSortedWithTheirCounts)
{
    EXPECT_EQ(Rows(f->SceneryList1),
              (std::vector<std::string>{"Chicago", "Default Scenery", "Paris", "Seattle", Tokyo}));
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{"Hawaii", Osaka}));
    EXPECT_EQ(Count1(), "5");
    EXPECT_EQ(Count2(), "2");
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    EXPECT_FALSE(f->SceneryStale);
    EXPECT_FALSE(f->Vis->Modified);
    ExpectRowsMatchTheLibrary();

    // Not stale: nothing is read again, the rows stay as they are.
    prefix.WriteFile(LibFile, VisBytes::Canonical("", "", "", "", ""));
    f->LoadSceneryLists();
    EXPECT_EQ(f->SceneryList1->Count(), 5);
}

// The start fills the page from the FS95 library and takes "Save Deleted Scenery" from
// the settings.
TEST_F(SceneryPageTest, StartLoadsTheLibraryWithTheStoredOldListOption)
{
    DestroyForms();
    CreateForms();
    f = KestroForm;
    WriteSettings("C:\\FSFW", "C:\\FSFW\\Garage", "C:\\Fltsim5", "C:\\Fltsim5\\garage", false);
    f->ArchiverLibraryName = "orvikprobe.dll"; // loads, has no entry point: no warning
    StartProgram();
    EXPECT_EQ(f->VisFileName, LibPath);
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    EXPECT_EQ(Count1(), "5");
    EXPECT_EQ(Count2(), "2");
    EXPECT_FALSE(f->Vis->SaveOldList);

    f->Vis->Entries()[0]->Wake();
    f->Save1Click();
    TVis saved;
    ASSERT_EQ(saved.Load(LibPath), TVis::LoadResult::Ok);
    EXPECT_TRUE(saved.OldList().empty());
}

TEST_F(SceneryPageTest, NameButtonUpperCasesAsciiOnly)
{
    struct Case {
        std::string file;     // below C:\FSFW\scenery, host name in UTF-8
        std::string winName;  // the same in code page 932
        std::string caption;  // UTF-8, as the button shows it
    };
    const Case cases[] = {
        {"Mixed.Vis", "Mixed.Vis", "MIXED.VIS"},
        {"a&b.vis", "a&b.vis", "A&&B.VIS"}, // no mnemonic
        // The trail byte of ツ is "c"; upper-casing it would make another character.
        {"ツworld.vis", "\x83" "cworld.vis", "ツWORLD.VIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prefix.WriteFile("FSFW/scenery/" + c.file, SampleLibrary());
        Fill("C:\\FSFW\\scenery\\" + c.winName);
        EXPECT_EQ(NameButton(), c.caption);
        EXPECT_EQ(f->SceneryList1->Count(), 5);
    }
}

TEST_F(SceneryPageTest, LibraryThatCannotBeOpenedShowsCantLoadAndStaysStale)
{
    Fill("C:\\FSFW\\scenery\\missing.vis");
    EXPECT_EQ(NameButton(), "Can't Load.");
    EXPECT_EQ(f->SceneryList1->Count(), 0);
    EXPECT_EQ(f->SceneryList2->Count(), 0);
    EXPECT_EQ(Count1(), "0");
    EXPECT_EQ(Count2(), "0");
    EXPECT_TRUE(f->SceneryStale);
    EXPECT_FALSE(f->Vis->Loaded);

    // Saving is refused quietly until a library loads: no file, no dialog, no box.
    f->Save1Click();
    f->SaveAs1Click();
    EXPECT_FALSE(prefix.Exists("FSFW/scenery/missing.vis"));
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(SceneryPageTest, RefusedLibrarySaysWhyAndShowsCantLoad)
{
    const std::string path = "C:\\FSFW\\scenery\\big.vis";
    prefix.WriteFile("FSFW/scenery/big.vis", std::string(40000, '\x01'));
    TVis probe;
    ASSERT_EQ(probe.Load(path), TVis::LoadResult::Refused);
    seam.Answer(probe.LoadFailure(), "Can't Load.", MB_OK | MB_ICONSTOP, IDOK);

    Fill(path);
    EXPECT_EQ(NameButton(), "Can't Load.");
    EXPECT_EQ(f->SceneryList1->Count(), 0);
    EXPECT_TRUE(f->SceneryStale);
}

TEST_F(SceneryPageTest, SleepingThreeWithTheDefaultAnsweredNoMovesTheOtherTwo)
{
    Select(f->SceneryList1, "Chicago");
    Select(f->SceneryList1, "Default Scenery");
    Select(f->SceneryList1, "Paris");
    Select(f->SceneryList2, "Hawaii"); // not looked at
    seam.Answer("Default Scenery is default scenery!! Sleep ?", "Caution", Warning, IDNO);

    f->SceneryBtn1Click();

    EXPECT_EQ(Rows(f->SceneryList1), (std::vector<std::string>{"Default Scenery", "Seattle", Tokyo}));
    EXPECT_EQ(SelectedRows(f->SceneryList1), (std::vector<std::string>{"Default Scenery"}));
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{"Chicago", "Hawaii", "Paris", Osaka}));
    EXPECT_EQ(SelectedRows(f->SceneryList2), (std::vector<std::string>{"Hawaii"}));
    EXPECT_EQ(Count1(), "3");
    EXPECT_EQ(Count2(), "4");
    EXPECT_TRUE(f->Vis->Modified);
    EXPECT_EQ(EntryTitles(), FileOrder);
    ExpectRowsMatchTheLibrary();
}

TEST_F(SceneryPageTest, ArrowsWithoutASelectionInTheirSourceDoNothing)
{
    Select(f->SceneryList2, "Hawaii");
    f->SceneryBtn1Click();
    f->SceneryList2->SetSelected(0, false);
    Select(f->SceneryList1, "Chicago");
    f->SceneryBtn2Click();
    EXPECT_EQ(f->SceneryList1->Count(), 5);
    EXPECT_EQ(f->SceneryList2->Count(), 2);
    EXPECT_FALSE(f->Vis->Modified);
}

// Sleeping and waking keep the library's order; a woken default area is written with
// state 1 and is not asked about again.
TEST_F(SceneryPageTest, SleepAndWakeKeepFileOrderAndDefaultBecomesOrdinary)
{
    Select(f->SceneryList1, "Default Scenery");
    Select(f->SceneryList1, Tokyo);
    seam.Answer("Default Scenery is default scenery!! Sleep ?", "Caution", Warning, IDYES);
    f->SceneryBtn1Click();
    Select(f->SceneryList2, "Default Scenery");
    Select(f->SceneryList2, Osaka);
    f->SceneryBtn2Click(); // waking asks nothing
    Select(f->SceneryList1, "Default Scenery");
    f->SceneryBtn1Click(); // no longer default: no question
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{"Default Scenery", "Hawaii", Tokyo}));
    EXPECT_EQ(Count1(), "4");
    EXPECT_EQ(Count2(), "3");

    f->Save1Click();
    EXPECT_FALSE(f->Vis->Modified);
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    TVis saved;
    ASSERT_EQ(saved.Load(LibPath), TVis::LoadResult::Ok);
    std::vector<std::pair<std::string, int>> states;
    for (const auto& e : saved.Entries())
        states.emplace_back(e->Title, e->GetState());
    EXPECT_EQ(states, (std::vector<std::pair<std::string, int>>{
                          {"Default Scenery", 0}, {"Chicago", 1}, {"Seattle", 1}, {"Hawaii", 0},
                          {Tokyo, 0}, {"Paris", 2}, {Osaka, 1}}));
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/world.bk$"), SampleLibrary());
}

TEST_F(SceneryPageTest, TwoAreasOfOneTitleAreTwoRowsEachWithItsOwnEntry)
{
    prefix.WriteFile(LibFile, VisBytes::Canonical("", "", "",
                                                  VisBytes::Record(0, 1, "first", "Twin") +
                                                      VisBytes::Record(0, 1, "second", "Twin"),
                                                  ""));
    Fill(LibPath);
    ASSERT_EQ(Rows(f->SceneryList1), (std::vector<std::string>{"Twin", "Twin"}));
    const auto* chosen = f->SceneryList1->ObjectAs<TScenery>(1);
    const std::string chosenArea = chosen->AreaText;
    f->SceneryList1->SetSelected(1, true);
    f->SceneryBtn1Click();
    ASSERT_EQ(f->SceneryList2->Count(), 1);
    EXPECT_EQ(f->SceneryList2->Objects(0), chosen);
    EXPECT_EQ(chosen->GetState(), 0);
    EXPECT_NE(f->SceneryList1->Objects(0), chosen);
    EXPECT_EQ(f->SceneryList1->ObjectAs<TScenery>(0)->GetState(), 1);

    f->SceneryList2->SetSelected(0, true);
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    f->SceneryBtn3Click();
    ASSERT_EQ(f->Vis->Entries().size(), 1u);
    EXPECT_NE(f->Vis->Entries()[0]->AreaText, chosenArea);
    ExpectRowsMatchTheLibrary();
}

TEST_F(SceneryPageTest, DeleteWorksOnTheListWithASelectionAndAsksForDefaultScenery)
{
    // Nothing selected: nothing asked.
    f->SceneryBtn3Click();

    // A No to the first question changes nothing.
    Select(f->SceneryList1, "Chicago");
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDNO);
    f->SceneryBtn3Click();
    EXPECT_EQ(f->Vis->Entries().size(), 7u);

    // Default scenery answered No stays; the rest goes at once.
    Select(f->SceneryList1, "Default Scenery");
    Select(f->SceneryList1, "Seattle");
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    seam.Answer("Default Scenery is default scenery!! Delete ?", "Caution", Warning, IDNO);
    f->SceneryBtn3Click();
    EXPECT_EQ(Rows(f->SceneryList1), (std::vector<std::string>{"Default Scenery", "Paris", Tokyo}));
    EXPECT_EQ(Count1(), "3");
    EXPECT_TRUE(f->Vis->Modified);
    EXPECT_EQ(EntryTitles(),
              (std::vector<std::string>{"Default Scenery", "Hawaii", Tokyo, "Paris", Osaka}));
    ExpectRowsMatchTheLibrary();
}

TEST_F(SceneryPageTest, DeleteWithRowsSelectedOnlyInSleepingSceneryChangesOnlyItsCount)
{
    Select(f->SceneryList2, Osaka);
    f->ScnCount1->setText(QStringLiteral("untouched"));
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    f->SceneryBtn3Click();
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{"Hawaii"}));
    EXPECT_EQ(Count2(), "1");
    EXPECT_EQ(Count1(), "untouched");
    EXPECT_EQ(f->SceneryList1->Count(), 5);

    // Gone from the next save.
    f->Save1Click();
    TVis saved;
    ASSERT_EQ(saved.Load(LibPath), TVis::LoadResult::Ok);
    EXPECT_EQ(saved.Entries().size(), 6u);
}

// A switch of simulator reloads the library from its file: asked first, a No drops the
// changes and brings deleted areas back; with nothing changed nothing is asked.
TEST_F(SceneryPageTest, SimulatorSwitchAsksBeforeDroppingChanges)
{
    Select(f->SceneryList2, "Hawaii");
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    f->SceneryBtn3Click();
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    f->FS511Click();
    EXPECT_EQ(f->Session.SimFolder(), "C:\\Fltsim5");
    EXPECT_EQ(f->Vis->Entries().size(), 7u);
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{"Hawaii", Osaka}));
    EXPECT_FALSE(f->Vis->Modified);

    f->FSFW1Click(); // unchanged: no question
    EXPECT_FALSE(f->SceneryStale);

    Select(f->SceneryList2, "Hawaii");
    seam.Answer("Do you want to delete selected scenery?", "OK?", Question, IDYES);
    f->SceneryBtn3Click();
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    f->FS511Click();
    EXPECT_EQ(f->Vis->Entries().size(), 6u);
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{Osaka}));
}

// A save that fails ends the command: the switch does not happen and the changes stay.
TEST_F(SceneryPageTest, FailedSaveBeforeASwitchKeepsTheChanges)
{
    f->Vis->Title = std::string(256, 't');
    f->Vis->Modified = true;
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    const std::string error =
        platform::FileCreateError(LibPath, "the library title is 256 bytes long; the file holds at most 255")
            .what();
    seam.Answer(error, "Orvik Manager", MB_OK | MB_ICONHAND, IDOK);
    f->FS511->trigger();
    EXPECT_EQ(f->Session.SimFolder(), "C:\\FSFW");
    EXPECT_TRUE(f->Vis->Modified);
    EXPECT_EQ(prefix.ReadFile(LibFile), SampleLibrary());
}

TEST_F(SceneryPageTest, CloseAsksOnlyWhenModifiedAndSavesOnYes)
{
    f->FormClose();
    EXPECT_TRUE(seam.Messages().empty());

    Select(f->SceneryList1, "Chicago");
    f->SceneryBtn1Click();
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    f->FormClose();
    EXPECT_EQ(prefix.ReadFile(LibFile), SampleLibrary());

    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDYES);
    f->FormClose();
    TVis saved;
    ASSERT_EQ(saved.Load(LibPath), TVis::LoadResult::Ok);
    EXPECT_EQ(saved.Entries()[1]->GetState(), 0);
}

TEST_F(SceneryPageTest, OpenAsksToSaveThenLoadsTheChosenFile)
{
    prefix.WriteFile("FSFW/scenery/other.vis",
                     VisBytes::Canonical("", "", "", VisBytes::Record(0, 0, "", "Other"), ""));
    Select(f->SceneryList1, "Chicago");
    f->SceneryBtn1Click();

    // Cancel in the dialog changes nothing, after a No the changes are still there.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    seam.OnFileDialog("OpenDialog1", std::nullopt);
    f->OpenO1Click();
    EXPECT_EQ(f->OpenDialog1->InitialDir, "C:\\FSFW\\scenery\\");
    EXPECT_EQ(f->VisFileName, LibPath);
    EXPECT_TRUE(f->Vis->Modified);
    EXPECT_EQ(Count2(), "3");

    // No, then a file: the changes are dropped by the load.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", Warning, IDNO);
    seam.OnFileDialog("OpenDialog1", "C:\\FSFW\\scenery\\other.vis");
    f->OpenO1Click();
    EXPECT_EQ(f->VisFileName, "C:\\FSFW\\scenery\\other.vis");
    EXPECT_EQ(NameButton(), "OTHER.VIS");
    EXPECT_EQ(Rows(f->SceneryList2), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(Count1(), "0");
    EXPECT_FALSE(f->Vis->Modified);
    EXPECT_EQ(prefix.ReadFile(LibFile), SampleLibrary());

    // Yes saves before the dialog; the lists fill whichever page is on show.
    f->SceneryList2->SetSelected(0, true);
    f->SceneryBtn2Click();
    f->KestroPageControl->setCurrentWidget(f->TabSheet2);
    seam.Answer("Save changes to other.vis ?", "Orvik Manager", Warning, IDYES);
    seam.OnFileDialog("OpenDialog1", LibPath);
    f->OpenO1Click();
    EXPECT_EQ(f->SceneryList1->Count(), 5);
    TVis other;
    ASSERT_EQ(other.Load("C:\\FSFW\\scenery\\other.vis"), TVis::LoadResult::Ok);
    EXPECT_EQ(other.Entries()[0]->GetState(), 1);
}

TEST_F(SceneryPageTest, SaveAsShowsTheNameAsTypedAndTheNextFillUpperCasesIt)
{
    f->SaveDialog1->FileName = "C:\\elsewhere\\last.vis";
    seam.OnFileDialog("SaveDialog1", "C:\\FSFW\\scenery\\mylib.vis");
    f->SaveAs1Click();
    EXPECT_EQ(f->SaveDialog1->InitialDir, "C:\\FSFW\\scenery\\");
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/mylib.vis"), SampleLibrary());
    EXPECT_EQ(f->VisFileName, "C:\\FSFW\\scenery\\mylib.vis");
    EXPECT_EQ(f->Vis->FileName, "C:\\FSFW\\scenery\\mylib.vis");
    EXPECT_EQ(NameButton(), "mylib.vis");

    // The dialog offers "untitled.vis" every time.
    seam.OnFileDialog("SaveDialog1", std::nullopt);
    f->SaveAs1Click();
    EXPECT_EQ(f->SaveDialog1->FileName, "untitled.vis");

    Fill(f->VisFileName);
    EXPECT_EQ(NameButton(), "MYLIB.VIS");
}

TEST_F(SceneryPageTest, FailedSaveAsKeepsTheNameAndTheChanges)
{
    Select(f->SceneryList1, "Chicago");
    f->SceneryBtn1Click();
    const std::string target = "C:\\NoSuchFolder\\mylib.vis";
    seam.OnFileDialog("SaveDialog1", target);
    try {
        f->SaveAs1Click();
        ADD_FAILURE() << "saved";
    } catch (const platform::FileCreateError& e) {
        EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
    }
    EXPECT_EQ(f->VisFileName, LibPath);
    EXPECT_EQ(NameButton(), "WORLD.VIS");
    EXPECT_TRUE(f->Vis->Modified);
    EXPECT_EQ(f->Vis->FileName, LibPath);
}

TEST_F(SceneryPageTest, NameButtonOpensTheInformationDialog)
{
    seam.OnModal("VisInfoDialog", [](TForm& form) {
        auto& dialog = static_cast<TVisInfoDialog&>(form);
        EXPECT_EQ(dialog.Edit1->text().toStdString(), "Orvik sample scenery");
        dialog.Button2Click();
    });
    f->VisFileNameLabel->click();
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"VisInfoDialog"});
}

} // namespace
