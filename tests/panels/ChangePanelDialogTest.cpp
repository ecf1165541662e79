// SPDX-License-Identifier: GPL-2.0-or-later
// The Change Panel dialog, reached as the user reaches it: "Change PNL " on the
// Aircraft page and "Panel Manager" on the Others page.
#include "PanelsGuiTest.h"

#include "aircraft/TAircraft.h"
#include "app/MainWindow.h"
#include "platform/Errors.h"
#include "platform/ui/Centre.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <filesystem>
#include <memory>

using namespace platform::ui;
using namespace paneltests;
using testsupport::Click;
using testsupport::Find;
namespace fs = std::filesystem;

namespace {

class ChangePanelTest : public PanelsGuiTest {
protected:
    const aircraft::TAircraft& Listed() const
    {
        return *Find<forms::AddonList>(*aircraftPage, "AircraftList1").ObjectAs<aircraft::TAircraft>(0);
    }

    // The edit dialog's driver that makes a new entry.
    static std::function<void(TForm&)> Typing(const char* name, const char* panelChar, const char* description)
    {
        return [=](TForm& e) {
            PanelNameBox(e).setEditText(QString::fromLatin1(name));
            PanelCharBox(e).setEditText(QString::fromLatin1(panelChar));
            DescriptionEdit(e).setText(QString::fromLatin1(description));
            Click(e, "Button1");
        };
    }
};

TEST_F(ChangePanelTest, ChoosingProp2WritesByte62AtPanelOffsetAndSavesTheSet)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [this](TForm& d) {
        EXPECT_EQ(Find<QLabel>(d, "Name").text().toStdString(), "Cessna 182RG");
        EXPECT_EQ(d.pos(), QPoint(CentredPosition(host.x(), host.frameGeometry().width(), d.frameGeometry().width()),
                                  CentredPosition(host.y(), host.frameGeometry().height(),
                                                  d.frameGeometry().height())));
        ASSERT_EQ(PanelList(d).topLevelItemCount(), 4);
        ASSERT_EQ(PanelList(d).selectedItems().size(), 1);
        const QTreeWidgetItem* cessna = PanelList(d).selectedItems().front();
        EXPECT_EQ(cessna->text(0).toStdString(), "CESSNA");
        EXPECT_EQ(cessna->text(1).toStdString(), "Cessna Skylane");
        EXPECT_EQ(cessna->text(2).toStdString(), "Cessna");
        EXPECT_EQ(cessna->text(3).toStdString(), "0");
        Pick(d, ">");
        Click(d, "Button1");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    ChangePanel();

    std::string expected = air;
    expected[kPanelOffset] = 62;
    EXPECT_EQ(AirOnDisk(), expected);
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6"));
    EXPECT_EQ(Listed().PanelChar, '>');
}

TEST_F(ChangePanelTest, NothingIsWrittenWithoutATouchedListOrWithNo)
{
    Start();
    SelectAircraft();
    // OK with the current panel selected and nothing touched: no question at all.
    seam.OnModal("ChangePanelDialog", [](TForm& d) { Click(d, "Button1"); });
    ChangePanel();
    // Another panel chosen, then No.
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, "2");
        Click(d, "Button1");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDNO);
    ChangePanel();
    // Another panel chosen, then Cancel.
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, "2");
        Click(d, "Button2");
    });
    ChangePanel();

    EXPECT_EQ(AirOnDisk(), air);
    EXPECT_EQ(SetOnDisk(), set);
    EXPECT_EQ(Listed().PanelChar, '0');
}

TEST_F(ChangePanelTest, OkWithoutSelectionInChangeModeAsksToSelect)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        PanelList(d).clearSelection();
        Click(d, "Button1");
        EXPECT_TRUE(d.IsOpen());
        Click(d, "Button2");
    });
    seam.Answer("You must select any panel.", "Orvik Manger", MB_OK | MB_ICONEXCLAMATION, IDOK);
    ChangePanel();
    EXPECT_EQ(AirOnDisk(), air);
}

TEST_F(ChangePanelTest, AddedEntryStaysAfterCancelAndIsSavedByTheNextYes)
{
    Start();
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Click(d, "Button4");
        Click(d, "Button2");
    });
    seam.OnModal("PanelEditDialog", Typing("MOONEY", "9", "Mooney Bravo"));
    ManagePanels();
    EXPECT_EQ(SetOnDisk(), set);
    ASSERT_EQ(panelSet.Entries.size(), 5u);

    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        ASSERT_EQ(PanelList(d).topLevelItemCount(), 5);
        const QTreeWidgetItem* added = PanelList(d).topLevelItem(4);
        EXPECT_EQ(added->text(0).toStdString(), "MOONEY");
        EXPECT_EQ(added->text(2).toStdString(), "User Defined");
        EXPECT_EQ(added->text(3).toStdString(), "9");
        // Touching the list is needed for the save question; a selection does it.
        PanelList(d).setCurrentItem(PanelList(d).topLevelItem(0));
        Click(d, "Button1");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    ManagePanels();
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6") + "9\tMOONEY\tMooney Bravo\r\n");
}

TEST_F(ChangePanelTest, PanelManagerSelectsNothingAndTouchesNoAircraftFile)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        EXPECT_EQ(Find<QLabel>(d, "Name").text().toStdString(), "Panel Manager");
        EXPECT_TRUE(PanelList(d).selectedItems().isEmpty());
        Click(d, "Button3"); // Edit with nothing selected does nothing
        Click(d, "Button5"); // nor does Delete
        Click(d, "Button4");
        ASSERT_TRUE(PanelList(d).selectedItems().isEmpty());
        Click(d, "Button1"); // no selection needed; the added entry asks to save
        EXPECT_FALSE(d.IsOpen());
    });
    seam.OnModal("PanelEditDialog", Typing("EXTRA", "4", ""));
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    ManagePanels();
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6") + "4\tEXTRA\t\r\n");
    EXPECT_EQ(AirOnDisk(), air);
}

TEST_F(ChangePanelTest, BuiltInEntryIsDeletedOnlyAfterTwoYeses)
{
    Start();
    const int answers[][2] = {{IDNO, 0}, {IDYES, IDNO}, {IDYES, IDYES}};
    for (const auto& answer : answers) {
        seam.OnModal("ChangePanelDialog", [](TForm& d) {
            Pick(d, "0");
            Click(d, "Button5");
            Click(d, "Button2");
        });
        seam.Answer("Delete this panel?", "Caution", MB_YESNO | MB_ICONEXCLAMATION, answer[0]);
        if (answer[1])
            seam.Answer("This Panel is default! Delete?", "Caution", MB_YESNO | MB_ICONEXCLAMATION, answer[1]);
        ManagePanels();
        const bool deleted = answer[1] == IDYES;
        EXPECT_EQ(panelSet.Entries.size(), deleted ? 3u : 4u);
        EXPECT_EQ(panelSet.Entries.front()->PanelChar, deleted ? '2' : '0');
    }
    // A user-defined entry needs one Yes; the list item goes with it.
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, "7");
        Click(d, "Button5");
        EXPECT_EQ(ItemWithChar(d, "7"), nullptr);
        EXPECT_EQ(PanelList(d).topLevelItemCount(), 2);
        Click(d, "Button2");
    });
    seam.Answer("Delete this panel?", "Caution", MB_YESNO | MB_ICONEXCLAMATION, IDYES);
    ManagePanels();
    EXPECT_EQ(panelSet.Entries.size(), 2u);
    EXPECT_EQ(SetOnDisk(), set) << "nothing saved without a Yes to the save question";
}

TEST_F(ChangePanelTest, EditAndDoubleClickChangeTheEntryInPlace)
{
    Start();
    const panels::TFSPanel* lear = panelSet.Entries[1].get();
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, "7");
        emit PanelList(d).itemDoubleClicked(ItemWithChar(d, "7"), 0);
        EXPECT_EQ(PanelList(d).topLevelItem(2)->text(1).toStdString(), "Home built v2");
        Pick(d, "2");
        Click(d, "Button3"); // cancelled
        EXPECT_EQ(PanelList(d).topLevelItem(1)->text(1).toStdString(), "Learjet 35A");
        Click(d, "Button2");
    });
    seam.OnModal("PanelEditDialog", [](TForm& e) {
        DescriptionEdit(e).setText(QStringLiteral("Home built v2"));
        Click(e, "Button1");
    });
    seam.OnModal("PanelEditDialog", [](TForm& e) {
        DescriptionEdit(e).setText(QStringLiteral("changed"));
        Click(e, "Button2");
    });
    ManagePanels();
    EXPECT_EQ(panelSet.Entries[1].get(), lear);
    EXPECT_EQ(lear->Description, "Learjet 35A");
    EXPECT_EQ(panelSet.Entries[2]->Description, "Home built v2");
}

// Only an edit that was confirmed touches the list: a cancelled one leaves OK silent.
TEST_F(ChangePanelTest, CancelledEditDoesNotCountAsAChange)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Click(d, "Button3"); // on the aircraft's own panel, selected by the dialog
        Click(d, "Button1");
        EXPECT_FALSE(d.IsOpen()) << "closed without a question";
    });
    seam.OnModal("PanelEditDialog", [](TForm& e) {
        DescriptionEdit(e).setText(QStringLiteral("changed"));
        Click(e, "Button2");
    });
    ChangePanel();
    EXPECT_EQ(SetOnDisk(), set);
    EXPECT_EQ(panelSet.Entries[0]->Description, "Cessna Skylane");
}

TEST_F(ChangePanelTest, FailedSaveIsReportedAndNeverConfirmed)
{
    Start();
    SelectAircraft();
    // The set's file name now stands for a folder, so the replace must fail.
    fs::remove(prefix.HostPath(kSetPath));
    prefix.MakeFolder(std::string(kSetPath) + "/keep");
    std::string report;
    try {
        panelSet.Save();
    } catch (const platform::FileCreateError& e) {
        report = e.what();
    }
    ASSERT_NE(report.find("panelset.fs6"), std::string::npos) << report;

    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, ">");
        Click(d, "Button1");
        EXPECT_TRUE(d.IsOpen()) << "the user can cancel or try again";
        Click(d, "Button2");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(report, ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    ChangePanel();

    EXPECT_EQ(AirOnDisk(), air);
    EXPECT_EQ(Listed().PanelChar, '0');
    EXPECT_TRUE(fs::is_directory(prefix.HostPath(std::string(kSetPath) + "/keep")));
    EXPECT_EQ(panelSet.Entries.size(), 4u);
}

// The start reads the panel set; one that is there but cannot be read is reported,
// the start goes on, and the Panel Manager will not save over it.
TEST_F(ChangePanelTest, UnreadableSetIsReportedAtStartAndNotSavedOver)
{
    fs::remove(prefix.HostPath(kSetPath));
    prefix.MakeFolder(std::string(kSetPath) + "/keep");
    std::string report;
    try {
        panels::TFSPanels probe;
        probe.Load("C:\\FSFW");
    } catch (const platform::FileOpenError& e) {
        report = e.what();
    }
    ASSERT_NE(report.find("panelset.fs6"), std::string::npos) << report;
    WriteSettings();
    seam.Answer(report, ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    MainWindow& program = StartProgram(testsupport::NoArchiver);
    EXPECT_EQ(Find<QTabWidget>(program, "KestroPageControl").currentWidget(), &Find<QWidget>(program, "ScenerySheet"))
        << "the start went on after the report";

    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        EXPECT_EQ(PanelList(d).topLevelItemCount(), 0);
        Click(d, "Button4");
        Click(d, "Button1");
        EXPECT_TRUE(d.IsOpen());
        Click(d, "Button2");
    });
    seam.OnModal("PanelEditDialog", Typing("MINE", "5", ""));
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(platform::FileCreateError("C:\\FSFW\\panels\\panelset.fs6",
                                          "the file could not be read when the panel set was loaded, and "
                                          "saving would replace its panels with only the entries added since")
                    .what(),
                ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    Click(Find<QWidget>(program, "TabSheet2"), "Button1");
    EXPECT_TRUE(fs::is_directory(prefix.HostPath(std::string(kSetPath) + "/keep")));
}

TEST_F(ChangePanelTest, FileChangedOnDiskIsNotWrittenAndTheListIsReadAgain)
{
    Start();
    SelectAircraft();
    std::string changed = air;
    changed[kPanelOffset] = '5';
    seam.OnModal("ChangePanelDialog", [&](TForm& d) {
        Pick(d, ">");
        // Someone else changes the aircraft's panel while the dialog is open.
        prefix.WriteFile(kAirPath, changed);
        Click(d, "Button1");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer("The file C:\\FSFW\\pilots\\C182.AIR has changed on disk since the aircraft list was read, so "
                "its panel was not changed. The aircraft list is read again now.",
                ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    ChangePanel();

    EXPECT_EQ(AirOnDisk(), changed);
    ASSERT_EQ(Find<forms::AddonList>(*aircraftPage, "AircraftList1").Count(), 1);
    EXPECT_EQ(Listed().PanelChar, '5');
}

TEST_F(ChangePanelTest, AircraftWithoutPanelByteIsRefusedBeforeTheDialog)
{
    prefix.WriteFile(kAirPath, air.substr(0, 49)); // no panel record
    Start();
    SelectAircraft();
    seam.Answer("I can't change this aircraft's panel: its file has no panel record.", "Sorry", MB_OK, IDOK);
    ChangePanel();

    prefix.WriteFile(kAirPath, std::string(5000, '\0'));
    aircraftPage->MarkStale();
    SelectAircraft();
    seam.Answer("I can't change FS5 panel", "Sorry", MB_OK, IDOK);
    ChangePanel();
    EXPECT_EQ(AirOnDisk(), std::string(5000, '\0'));

    // Nothing selected: nothing happens.
    Find<forms::AddonList>(*aircraftPage, "AircraftList1").SetSelected(0, false);
    ChangePanel();
}

// Enter in the list edits the selected entry, as a double-click does; it presses OK
// or Cancel only when that button has the focus.
TEST_F(ChangePanelTest, EnterInTheListEditsAndOnAButtonPressesIt)
{
    Start();
    SelectAircraft();
    struct Case {
        const char* focus;
        bool edits;
        bool closed;
    };
    const Case cases[] = {
        {"ListView1", true, false},
        {"Button2", false, true},
        {"Button1", false, true}, // the aircraft's own panel, untouched: no question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        bool closed = false;
        seam.OnModal("ChangePanelDialog", [&](TForm& d) {
            if (c.edits)
                seam.OnModal("PanelEditDialog", [](TForm& e) { Click(e, "Button2"); });
            testsupport::ShowActive(d);
            QWidget& focus = Find<QWidget>(d, c.focus);
            focus.setFocus();
            testsupport::Press(focus, Qt::Key_Return, QStringLiteral("\r"));
            closed = !d.IsOpen();
            if (d.IsOpen())
                Click(d, "Button2");
        });
        ChangePanel();
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(seam.ModalForms().back(), c.edits ? "PanelEditDialog" : "ChangePanelDialog");
    }
    EXPECT_EQ(AirOnDisk(), air);
}

// With more entries than the list shows at once, its vertical scroll bar takes room;
// the four columns still fit beside it and "Char" shows its whole heading.
TEST_F(ChangePanelTest, FourColumnsFitTheListBesideItsScrollBar)
{
    Start();
    for (char c = 'I'; c <= 'Z'; ++c)
        panelSet.Entries.push_back(std::make_unique<panels::TFSPanel>(c, "PANEL", "A panel with a description"));
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        d.show();
        QApplication::processEvents();
        QTreeWidget& list = PanelList(d);
        QHeaderView* header = list.header();
        EXPECT_TRUE(list.verticalScrollBar()->isVisible());
        int total = 0;
        for (int column = 0; column < 4; ++column) {
            EXPECT_FALSE(header->isSectionHidden(column));
            total += header->sectionSize(column);
        }
        EXPECT_LE(total, list.viewport()->width());
        EXPECT_GE(header->sectionSize(3), header->sectionSizeHint(3));
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        Click(d, "Button2");
    });
    ManagePanels();
}

TEST_F(ChangePanelTest, FocusOnScreenDoesNotCountAsTouchingTheList)
{
    Start();
    // On a real screen the view makes an item current when it gets the focus; in the
    // Panel Manager that must not turn a plain OK into a save question.
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        d.show();
        d.activateWindow();
        PanelList(d).setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(PanelList(d).hasFocus());
        EXPECT_NE(PanelList(d).currentItem(), nullptr);
        Click(d, "Button1");
        EXPECT_FALSE(d.IsOpen()) << "closed without a question";
    });
    ManagePanels();
}

TEST_F(ChangePanelTest, ReadOnlyAircraftFileIsReportedAfterTheSetWasSaved)
{
    Start();
    SelectAircraft();
    fs::permissions(prefix.HostPath(kAirPath), fs::perms::owner_read | fs::perms::group_read);
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, ">");
        Click(d, "Button1");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(platform::FileCreateError("C:\\FSFW\\pilots\\C182.AIR", "the file is read-only").what(),
                ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    // An error that escapes the button goes to the standard error box.
    ChangePanel();

    EXPECT_EQ(AirOnDisk(), air);
    EXPECT_EQ(Listed().PanelChar, '0');
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6"));
}

} // namespace

namespace {

// Another program wrote the panel set after it was loaded: the save asks first. No
// saves nothing and writes no aircraft; Reload shows the set as it is now, for the
// user to choose again; the reloaded set is what is on disk, so it saves without asking.
TEST_F(ChangePanelTest, PanelSetChangedOutsideIsNotOverwrittenWithoutTheQuestion)
{
    Start();
    SelectAircraft();
    const std::string theirs = "0\tCESSNA\tCessna Skylane\r\n2\tLEAR35\tTheir Learjet\r\n";
    prefix.WriteFile(kSetPath, theirs);
    const std::string question =
        "C:\\FSFW\\panels\\panelset.fs6 was changed by another program after it was loaded. Save over it?";
    constexpr unsigned Ask = MB_YESNORELOAD | MB_ICONEXCLAMATION;
    const auto choose = [](const char* panelChar) {
        return [panelChar](TForm& d) {
            Pick(d, panelChar);
            Click(d, "Button1");
        };
    };

    seam.OnModal("ChangePanelDialog", choose(">"));
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(question, ApplicationTitle, Ask, IDNO);
    ChangePanel();
    EXPECT_EQ(SetOnDisk(), theirs);
    EXPECT_EQ(AirOnDisk(), air);

    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, ">");
        Click(d, "Button1"); // Reload: the dialog stays open with the set as it is now
        EXPECT_TRUE(d.IsOpen());
        ASSERT_EQ(PanelList(d).topLevelItemCount(), 2);
        EXPECT_EQ(PanelList(d).topLevelItem(1)->text(1).toStdString(), "Their Learjet");
        Click(d, "Button2");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(question, ApplicationTitle, Ask, IDRELOAD);
    ChangePanel();
    EXPECT_EQ(SetOnDisk(), theirs);
    EXPECT_EQ(AirOnDisk(), air);

    seam.OnModal("ChangePanelDialog", choose("2"));
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    ChangePanel();
    std::string expected = air;
    expected[kPanelOffset] = '2';
    EXPECT_EQ(AirOnDisk(), expected);
    EXPECT_EQ(SetOnDisk(), theirs);
}

// A panel change is one step of the history: its undo writes the old character back,
// and refuses once another program changed the aircraft's file.
TEST_F(ChangePanelTest, PanelChangeIsUndoneUnlessTheFileChangedSince)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Pick(d, ">");
        Click(d, "Button1");
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    ChangePanel();
    EXPECT_EQ(history.UndoText(), "Undo Panel Change of Cessna 182RG");
    std::string changed = air;
    changed[kPanelOffset] = '>';
    ASSERT_EQ(AirOnDisk(), changed);

    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(AirOnDisk(), air);
    ASSERT_TRUE(history.Redo().done);
    EXPECT_EQ(AirOnDisk(), changed);

    std::string theirs = changed;
    theirs[kPanelOffset + 4] = '!';
    prefix.WriteFile(kAirPath, theirs);
    const history::StepOutcome refused = history.Undo();
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.blocking, "C:\\FSFW\\pilots\\C182.AIR");
    EXPECT_EQ(AirOnDisk(), theirs);
    EXPECT_TRUE(history.CanUndo());
}

} // namespace
