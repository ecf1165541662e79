// SPDX-License-Identifier: GPL-2.0-or-later
#include "PanelsGuiTest.h"

#include "aircraft/TAircraft.h"
#include "platform/Errors.h"
#include "platform/ui/Centre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <filesystem>
#include <memory>

using namespace platform::ui;
using namespace paneltests;
namespace fs = std::filesystem;

namespace {

class ChangePanelTest : public PanelsGuiTest {};

TEST_F(ChangePanelTest, ChoosingProp2WritesByte62AtPanelOffsetAndSavesTheSet)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        EXPECT_EQ(d.Name->text().toStdString(), "Cessna 182RG");
        EXPECT_EQ(d.pos(), QPoint(CentredPosition(KestroForm->x(), KestroForm->frameGeometry().width(),
                                                  d.frameGeometry().width()),
                                  CentredPosition(KestroForm->y(), KestroForm->frameGeometry().height(),
                                                  d.frameGeometry().height())));
        ASSERT_EQ(d.ListView1->topLevelItemCount(), 4);
        ASSERT_EQ(d.ListView1->selectedItems().size(), 1);
        const QTreeWidgetItem* cessna = d.ListView1->selectedItems().front();
        EXPECT_EQ(cessna->text(0).toStdString(), "CESSNA");
        EXPECT_EQ(cessna->text(1).toStdString(), "Cessna Skylane");
        EXPECT_EQ(cessna->text(2).toStdString(), "Cessna");
        EXPECT_EQ(cessna->text(3).toStdString(), "0");
        EXPECT_FALSE(d.Modified);

        d.ListView1->setCurrentItem(ItemWithChar(d, ">"));
        EXPECT_TRUE(d.Modified);
        d.Button1Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    KestroForm->AircraftBtn4Click();

    std::string expected = air;
    expected[kPanelOffset] = 62;
    EXPECT_EQ(AirOnDisk(), expected);
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6"));
    EXPECT_EQ(KestroForm->AircraftList1->ObjectAs<aircraft::TAircraft>(0)->PanelChar, '>');
}

TEST_F(ChangePanelTest, NothingIsWrittenWithoutATouchedListOrWithNo)
{
    Start();
    SelectAircraft();
    // OK with the current panel selected and nothing touched: no question at all.
    seam.OnModal("ChangePanelDialog", [](TForm& f) { AsChange(f).Button1Click(); });
    KestroForm->AircraftBtn4Click();
    // Another panel chosen, then No.
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, "2"));
        d.Button1Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDNO);
    KestroForm->AircraftBtn4Click();
    // Another panel chosen, then Cancel.
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, "2"));
        d.Button2Click();
        EXPECT_EQ(d.PanelChar, 0);
    });
    KestroForm->AircraftBtn4Click();

    EXPECT_EQ(AirOnDisk(), air);
    EXPECT_EQ(SetOnDisk(), set);
}

TEST_F(ChangePanelTest, OkWithoutSelectionInChangeModeAsksToSelect)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->clearSelection();
        d.Button1Click();
        EXPECT_TRUE(d.IsOpen());
        d.Button2Click();
    });
    seam.Answer("You must select any panel.", "Orvik Manger", MB_OK | MB_ICONEXCLAMATION, IDOK);
    KestroForm->AircraftBtn4Click();
    EXPECT_EQ(AirOnDisk(), air);
}

TEST_F(ChangePanelTest, AddedEntryStaysAfterCancelAndIsSavedByTheNextYes)
{
    Start();
    seam.OnModal("ChangePanelDialog", [](TForm& f) { AsChange(f).Button4Click(); AsChange(f).Button2Click(); });
    seam.OnModal("PanelEditDialog", [](TForm& f) {
        TPanelEditDialog& e = AsEdit(f);
        e.ComboBox1->setEditText(QStringLiteral("MOONEY"));
        e.ComboBox2->setEditText(QStringLiteral("9"));
        e.Edit1->setText(QStringLiteral("Mooney Bravo"));
        e.Button1Click();
    });
    KestroForm->Button1Click();
    EXPECT_EQ(SetOnDisk(), set);
    ASSERT_EQ(KestroForm->Panels->Entries.size(), 5u);

    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        ASSERT_EQ(d.ListView1->topLevelItemCount(), 5);
        const QTreeWidgetItem* added = d.ListView1->topLevelItem(4);
        EXPECT_EQ(added->text(0).toStdString(), "MOONEY");
        EXPECT_EQ(added->text(2).toStdString(), "User Defined");
        EXPECT_EQ(added->text(3).toStdString(), "9");
        EXPECT_FALSE(d.Modified);
        // Touching the list is needed for the save question; a selection does it.
        d.ListView1->setCurrentItem(d.ListView1->topLevelItem(0));
        d.Button1Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    KestroForm->Button1Click();
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6") + "9\tMOONEY\tMooney Bravo\r\n");
}

TEST_F(ChangePanelTest, PanelManagerSelectsNothingAndTouchesNoAircraftFile)
{
    Start();
    SelectAircraft();
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        EXPECT_EQ(d.Name->text().toStdString(), "Panel Manager");
        EXPECT_TRUE(d.ListView1->selectedItems().isEmpty());
        d.Button3Click(); // Edit with nothing selected does nothing
        d.ListView1DblClick();
        d.Button5Click();
        EXPECT_FALSE(d.Modified);
        d.Button4Click();
        ASSERT_TRUE(d.ListView1->selectedItems().isEmpty());
        d.Button1Click();
        EXPECT_EQ(d.Accepted, 1);
    });
    seam.OnModal("PanelEditDialog", [](TForm& f) {
        TPanelEditDialog& e = AsEdit(f);
        e.ComboBox1->setEditText(QStringLiteral("EXTRA"));
        e.ComboBox2->setEditText(QStringLiteral("4"));
        e.Button1Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    KestroForm->Button1Click();
    EXPECT_EQ(ChangePanelDialog->PanelChar, TChangePanelDialog::PanelManagerMark);
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6") + "4\tEXTRA\t\r\n");
    EXPECT_EQ(AirOnDisk(), air);
}

TEST_F(ChangePanelTest, BuiltInEntryIsDeletedOnlyAfterTwoYeses)
{
    Start();
    const int answers[][2] = {{IDNO, 0}, {IDYES, IDNO}, {IDYES, IDYES}};
    for (const auto& answer : answers) {
        seam.OnModal("ChangePanelDialog", [](TForm& f) {
            TChangePanelDialog& d = AsChange(f);
            d.ListView1->setCurrentItem(ItemWithChar(d, "0"));
            d.Button5Click();
            d.Button2Click();
        });
        seam.Answer("Delete this panel?", "Caution", MB_YESNO | MB_ICONEXCLAMATION, answer[0]);
        if (answer[1])
            seam.Answer("This Panel is default! Delete?", "Caution", MB_YESNO | MB_ICONEXCLAMATION, answer[1]);
        KestroForm->Button1Click();
        const bool deleted = answer[1] == IDYES;
        EXPECT_EQ(KestroForm->Panels->Entries.size(), deleted ? 3u : 4u);
        EXPECT_EQ(KestroForm->Panels->Entries.front()->PanelChar, deleted ? '2' : '0');
    }
    // A user-defined entry needs one Yes; the list item goes with it.
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, "7"));
        d.Button5Click();
        EXPECT_EQ(ItemWithChar(d, "7"), nullptr);
        EXPECT_EQ(d.ListView1->topLevelItemCount(), 2);
        d.Button2Click();
    });
    seam.Answer("Delete this panel?", "Caution", MB_YESNO | MB_ICONEXCLAMATION, IDYES);
    KestroForm->Button1Click();
    EXPECT_EQ(KestroForm->Panels->Entries.size(), 2u);
    EXPECT_EQ(SetOnDisk(), set) << "nothing saved without a Yes to the save question";
}

TEST_F(ChangePanelTest, EditAndDoubleClickChangeTheEntryInPlace)
{
    Start();
    const TFSPanel* lear = KestroForm->Panels->Entries[1].get();
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, "7"));
        d.Modified = false;
        d.ListView1DblClick();
        EXPECT_TRUE(d.Modified);
        EXPECT_EQ(d.ListView1->topLevelItem(2)->text(1).toStdString(), "Home built v2");
        d.ListView1->setCurrentItem(ItemWithChar(d, "2"));
        d.Modified = false;
        d.Button3Click(); // cancelled
        EXPECT_FALSE(d.Modified);
        d.Button2Click();
    });
    seam.OnModal("PanelEditDialog", [](TForm& f) {
        AsEdit(f).Edit1->setText(QStringLiteral("Home built v2"));
        AsEdit(f).Button1Click();
    });
    seam.OnModal("PanelEditDialog", [](TForm& f) {
        AsEdit(f).Edit1->setText(QStringLiteral("changed"));
        AsEdit(f).Button2Click();
    });
    KestroForm->Button1Click();
    EXPECT_EQ(KestroForm->Panels->Entries[1].get(), lear);
    EXPECT_EQ(lear->Description, "Learjet 35A");
    EXPECT_EQ(KestroForm->Panels->Entries[2]->Description, "Home built v2");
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
        KestroForm->Panels->Save();
    } catch (const platform::FileCreateError& e) {
        report = e.what();
    }
    ASSERT_NE(report.find("panelset.fs6"), std::string::npos) << report;

    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, ">"));
        d.Button1Click();
        EXPECT_TRUE(d.IsOpen()) << "the user can cancel or try again";
        EXPECT_EQ(d.Accepted, 0);
        d.Button2Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(report, ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    KestroForm->AircraftBtn4Click();

    EXPECT_EQ(ChangePanelDialog->PanelChar, 0);
    EXPECT_EQ(AirOnDisk(), air);
    EXPECT_TRUE(fs::is_directory(prefix.HostPath(std::string(kSetPath) + "/keep")));
    EXPECT_EQ(KestroForm->Panels->Entries.size(), 4u);
}

TEST_F(ChangePanelTest, UnreadableSetIsReportedAtStartAndNotSavedOver)
{
    fs::remove(prefix.HostPath(kSetPath));
    prefix.MakeFolder(std::string(kSetPath) + "/keep");
    std::string report;
    try {
        TFSPanels probe;
        probe.Load("C:\\FSFW");
    } catch (const platform::FileOpenError& e) {
        report = e.what();
    }
    ASSERT_NE(report.find("panelset.fs6"), std::string::npos) << report;
    seam.Answer(report, ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    Start();
    EXPECT_TRUE(KestroForm->Panels->Unreadable());
    EXPECT_EQ(KestroForm->Panels->Folder, "C:\\FSFW");
    EXPECT_TRUE(KestroForm->KestroPageControl->currentWidget() == KestroForm->ScenerySheet)
        << "the start went on after the report";

    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        AsChange(f).Modified = true;
        AsChange(f).Button1Click();
        AsChange(f).Button2Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(platform::FileCreateError("C:\\FSFW\\panels\\panelset.fs6",
                                          "the file could not be read when the panel set was loaded, and "
                                          "saving would replace its panels with only the entries added since")
                    .what(),
                ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    KestroForm->Button1Click();
    EXPECT_TRUE(fs::is_directory(prefix.HostPath(std::string(kSetPath) + "/keep")));
}

TEST_F(ChangePanelTest, FileChangedOnDiskIsNotWrittenAndTheListIsReadAgain)
{
    Start();
    SelectAircraft();
    std::string changed = air;
    changed[kPanelOffset] = '5';
    seam.OnModal("ChangePanelDialog", [&](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, ">"));
        // Someone else changes the aircraft's panel while the dialog is open.
        prefix.WriteFile(kAirPath, changed);
        d.Button1Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer("The file C:\\FSFW\\pilots\\C182.AIR has changed on disk since the aircraft list was read, so "
                "its panel was not changed. The aircraft list is read again now.",
                ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    KestroForm->AircraftBtn4Click();

    EXPECT_EQ(AirOnDisk(), changed);
    ASSERT_EQ(KestroForm->AircraftList1->Count(), 1);
    EXPECT_EQ(KestroForm->AircraftList1->ObjectAs<aircraft::TAircraft>(0)->PanelChar, '5');
}

TEST_F(ChangePanelTest, AircraftWithoutPanelByteIsRefusedBeforeTheDialog)
{
    prefix.WriteFile(kAirPath, air.substr(0, 49)); // no panel record
    Start();
    SelectAircraft();
    seam.Answer("I can't change this aircraft's panel: its file has no panel record.", "Sorry", MB_OK, IDOK);
    KestroForm->AircraftBtn4Click();

    prefix.WriteFile(kAirPath, std::string(5000, '\0'));
    KestroForm->AircraftStale = true;
    SelectAircraft();
    seam.Answer("I can't change FS5 panel", "Sorry", MB_OK, IDOK);
    KestroForm->AircraftBtn4Click();
    EXPECT_EQ(AirOnDisk(), std::string(5000, '\0'));

    // Nothing selected: nothing happens.
    KestroForm->AircraftList1->SetSelected(0, false);
    KestroForm->AircraftBtn4Click();
}

// Enter in the list edits the selected entry, as a double-click does; it presses OK
// or Cancel only when that button has the focus.
TEST_F(ChangePanelTest, EnterInTheListEditsAndOnAButtonPressesIt)
{
    Start();
    struct Case {
        const char* focus;
        bool edits;
        bool closed;
    };
    const Case cases[] = {
        {"ListView1", true, false},
        {"Button2", false, true},
        {"Button1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        bool closed = false;
        seam.OnModal("ChangePanelDialog", [&](TForm& f) {
            TChangePanelDialog& d = AsChange(f);
            if (c.edits)
                seam.OnModal("PanelEditDialog", [](TForm& e) { AsEdit(e).Button2Click(); });
            testsupport::ShowActive(d);
            d.ListView1->setCurrentItem(ItemWithChar(d, "0"));
            d.Modified = false;
            auto* focus = d.findChild<QWidget*>(QString::fromLatin1(c.focus));
            ASSERT_NE(focus, nullptr);
            focus->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(focus, &enter);
            closed = !d.IsOpen();
            d.Button2Click();
        });
        KestroForm->Button1Click();
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(seam.ModalForms().back(), c.edits ? "PanelEditDialog" : "ChangePanelDialog");
    }
}

// With more entries than the list shows at once, its vertical scroll bar takes room;
// the four columns still fit beside it and "Char" shows its whole heading.
TEST_F(ChangePanelTest, FourColumnsFitTheListBesideItsScrollBar)
{
    Start();
    for (char c = 'I'; c <= 'Z'; ++c)
        KestroForm->Panels->Entries.push_back(std::make_unique<TFSPanel>(c, "PANEL", "A panel with a description"));
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.show();
        QApplication::processEvents();
        QHeaderView* header = d.ListView1->header();
        EXPECT_TRUE(d.ListView1->verticalScrollBar()->isVisible());
        int total = 0;
        for (int column = 0; column < 4; ++column) {
            EXPECT_FALSE(header->isSectionHidden(column));
            total += header->sectionSize(column);
        }
        EXPECT_LE(total, d.ListView1->viewport()->width());
        EXPECT_GE(header->sectionSize(3), header->sectionSizeHint(3));
        EXPECT_FALSE(d.ListView1->horizontalScrollBar()->isVisible());
        d.Button2Click();
    });
    KestroForm->Button1Click();
}

} // namespace

TEST_F(ChangePanelTest, FocusOnScreenDoesNotCountAsTouchingTheList)
{
    Start();
    // On a real screen the view makes an item current when it gets the focus; in the
    // Panel Manager that must not turn a plain OK into a save question.
    ChangePanelDialog->NameCaption = "Panel Manager";
    ChangePanelDialog->PanelChar = TChangePanelDialog::PanelManagerMark;
    ChangePanelDialog->Show();
    ChangePanelDialog->activateWindow();
    ChangePanelDialog->ListView1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ChangePanelDialog->ListView1->hasFocus());
    EXPECT_NE(ChangePanelDialog->ListView1->currentItem(), nullptr);
    EXPECT_FALSE(ChangePanelDialog->Modified);
    ChangePanelDialog->Button1Click();
    EXPECT_FALSE(ChangePanelDialog->IsOpen());
}

TEST_F(ChangePanelTest, ReadOnlyAircraftFileIsReportedAfterTheSetWasSaved)
{
    Start();
    SelectAircraft();
    fs::permissions(prefix.HostPath(kAirPath), fs::perms::owner_read | fs::perms::group_read);
    seam.OnModal("ChangePanelDialog", [](TForm& f) {
        TChangePanelDialog& d = AsChange(f);
        d.ListView1->setCurrentItem(ItemWithChar(d, ">"));
        d.Button1Click();
    });
    seam.Answer("Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer(platform::FileCreateError("C:\\FSFW\\pilots\\C182.AIR", "the file is read-only").what(),
                ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    // As the button runs it: an error that escapes goes to the standard error box.
    Guarded([] { KestroForm->AircraftBtn4Click(); });

    EXPECT_EQ(AirOnDisk(), air);
    EXPECT_EQ(KestroForm->AircraftList1->ObjectAs<aircraft::TAircraft>(0)->PanelChar, '0');
    EXPECT_EQ(SetOnDisk(), Data("panelset-saved.fs6"));
}
