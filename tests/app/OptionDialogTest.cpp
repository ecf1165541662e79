// SPDX-License-Identifier: GPL-2.0-or-later
// The Preferences dialog on a temporary prefix: filling, the folder test of OK, what
// OK stores and where, Cancel, the browse buttons and the first start.

#include "DialogSeamFixture.h"
#include "app/Forms.h"
#include "app/Settings.h"
#include "app/TBrowseDialog.h"
#include "app/TKestroForm.h"
#include "app/TOptionDialog.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/ui/TDirectoryListBox.h"
#include "scenery/TVis.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace platform::ui;

namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TOptionDialog& Dialog(TForm& form)
{
    return static_cast<TOptionDialog&>(form);
}

class OptionDialogTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        for (const char* folder : {"FSFW/Garage", "FSFW/pilots", "Fltsim5/garage", "Other"})
            prefix.MakeFolder(folder);
        prefix.WriteFile("FSFW/pilots/a.air", "x");
        KestroForm->FSFWPath = "C:\\FSFW";
        KestroForm->FSFWGaragePath = "C:\\FSFW\\Garage";
        KestroForm->FS5Path = "C:\\Fltsim5";
        KestroForm->FS5GaragePath = "C:\\Fltsim5\\garage";
    }

    // Opens the dialog, fills the four edits (Edit1..Edit4) and runs `then` on it.
    void ShowWith(const std::array<QString, 4>& texts, std::function<void(TOptionDialog&)> then)
    {
        seam.OnModal("OptionDialog", [&](TForm& form) {
            TOptionDialog& d = Dialog(form);
            d.Edit1->setText(texts[0]);
            d.Edit2->setText(texts[1]);
            d.Edit3->setText(texts[2]);
            d.Edit4->setText(texts[3]);
            then(d);
        });
        OptionDialog->ShowModal();
    }

    static std::string Stored(const char* name)
    {
        return platform::RegistryKey::OpenSettingsKey().ReadString(name);
    }

    static bool SettingsExist() { return std::filesystem::exists(platform::RegistryKey::SettingsFile()); }
};

TEST_F(OptionDialogTest, ShowFillsFromMainWindowWithOkFirstInTabOrder)
{
    KestroForm->Vis->SaveOldList = 5;
    seam.OnModal("OptionDialog", [](TForm& form) {
        TOptionDialog& d = Dialog(form);
        EXPECT_EQ(d.Edit1->text(), Q("C:\\FSFW"));
        EXPECT_EQ(d.Edit2->text(), Q("C:\\Fltsim5"));
        EXPECT_EQ(d.Edit3->text(), Q("C:\\FSFW\\Garage"));
        EXPECT_EQ(d.Edit4->text(), Q("C:\\Fltsim5\\garage"));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        const std::vector<QWidget*> expected{d.OkButton, d.Edit1, d.Edit3, d.Edit2, d.Edit4, d.CancelButton,
                                             d.Button1, d.Button2, d.Button3, d.Button4, d.CheckBox1};
        QWidget* w = d.OkButton;
        for (size_t i = 1; i < expected.size(); ++i) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            EXPECT_EQ(w, expected[i]) << "tab stop " << i;
        }
        d.CancelButtonClick();
    });
    OptionDialog->ShowModal();
}

struct FolderCase {
    const char* text; // UTF-8, as typed
    bool passes;
};

TEST_F(OptionDialogTest, FolderTestOfEveryEdit)
{
    prefix.MakeFolder("\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88"); // "ソフト"; "ソ" ends in byte 0x5C
    const auto empty = prefix.Root() / "empty";
    std::filesystem::create_directories(empty);
    prefix.MapDrive('D', empty);
    const FolderCase cases[] = {
        {"", true},                     // the current folder
        {"C:", true},                   // drive C's current folder
        {"C:\\FSFW\\", true},
        {"c:/fsfw/PILOTS", true},
        {"C:\\", true},
        {"\\FSFW", true},               // root of the current drive
        {"C:\\Missing", false},
        {"C:\\FSFW\\pilots\\a.air", false}, // a file
        {"Q:\\FSFW", false},            // unmapped drive
        {"C:\\FS*", false},
        {"D:\\", false},                // root of an empty drive
        {"D:", false},
        {"C:\\\xE3\x82\xBD", false},    // "C:\ソ": no folder of that name
        {"C:\\\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88", true},
        {"C:\\\xF0\x9F\x98\x80", false}, // no code page 932 name
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each edit in turn holds the text under test; the others hold good folders.
        for (int position = 0; position < 4; ++position) {
            std::filesystem::remove(platform::RegistryKey::SettingsFile());
            KestroForm->FSFWPath = "C:\\FSFW";
            std::array<QString, 4> texts{Q("C:\\FSFW"), Q("C:\\Fltsim5"), Q("C:\\FSFW\\Garage"), Q("C:\\Other")};
            texts[position] = Q(c.text);
            if (!c.passes)
                seam.Answer("Invalid Folder Name", "Caution", MB_OK, IDOK);
            ShowWith(texts, [&](TOptionDialog& d) {
                d.OkButtonClick();
                EXPECT_EQ(d.IsOpen(), !c.passes);
                if (d.IsOpen())
                    d.CancelButtonClick();
            });
            if (!c.passes) {
                EXPECT_FALSE(SettingsExist());
                EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
            }
        }
    }
}

TEST_F(OptionDialogTest, OkStoresTextsAsTypedIntoFieldsAndSettings)
{
    WriteSettings("C:\\Old", "C:\\Old\\g", "C:\\Old5", "C:\\Old5\\g", 1);
    const int32_t windowTop = platform::RegistryKey::OpenSettingsKey().ReadInteger("WindowTop");
    ShowWith({Q("C:"), Q(""), Q("C:\\FSFW\\Garage\\"), Q("c:/fltsim5/garage")}, [](TOptionDialog& d) {
        d.CheckBox1->setChecked(false);
        d.OkButtonClick();
        EXPECT_FALSE(d.IsOpen());
    });
    EXPECT_EQ(KestroForm->FSFWPath, "C:");
    EXPECT_EQ(KestroForm->FS5Path, "");
    EXPECT_EQ(KestroForm->FSFWGaragePath, "C:\\FSFW\\Garage\\");
    EXPECT_EQ(KestroForm->FS5GaragePath, "c:/fltsim5/garage");
    EXPECT_EQ(KestroForm->Vis->SaveOldList, 0);
    EXPECT_EQ(Stored("FSFWPath"), "C:");
    EXPECT_EQ(Stored("FS5Path"), "");
    EXPECT_EQ(Stored("FSFWGaragePath"), "C:\\FSFW\\Garage\\");
    EXPECT_EQ(Stored("FS5GaragePath"), "c:/fltsim5/garage");
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadInteger("SaveOldList"), 0);
    EXPECT_EQ(key.ReadInteger("WindowTop"), windowTop);
    // OK leaves the simulator in use alone until the next choice or start.
    EXPECT_EQ(KestroForm->SimFolder, "");
}

TEST_F(OptionDialogTest, CheckBoxWritesOneAndZero)
{
    for (const bool checked : {true, false, true}) {
        KestroForm->Vis->SaveOldList = checked ? 0 : 7;
        seam.OnModal("OptionDialog", [&](TForm& form) {
            Dialog(form).CheckBox1->setChecked(checked);
            Dialog(form).OkButtonClick();
        });
        OptionDialog->ShowModal();
        EXPECT_EQ(KestroForm->Vis->SaveOldList, checked ? 1 : 0);
        EXPECT_EQ(platform::RegistryKey::OpenSettingsKey().ReadInteger("SaveOldList"), checked ? 1 : 0);
    }
}

TEST_F(OptionDialogTest, OneBadFolderStoresNothingAtAll)
{
    seam.Answer("Invalid Folder Name", "Caution", MB_OK, IDOK);
    ShowWith({Q("C:\\Other"), Q("C:\\Fltsim5"), Q("C:\\Nowhere"), Q("C:\\Fltsim5\\garage")}, [](TOptionDialog& d) {
        d.CheckBox1->setChecked(false);
        d.OkButtonClick();
        ASSERT_TRUE(d.IsOpen());
        // The user's texts stay for correcting.
        EXPECT_EQ(d.Edit3->text(), Q("C:\\Nowhere"));
        d.CancelButtonClick();
    });
    EXPECT_FALSE(SettingsExist());
    EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
    EXPECT_EQ(KestroForm->Vis->SaveOldList, 1);
}

TEST_F(OptionDialogTest, CancelAndEscDropWhatWasTyped)
{
    const std::function<void(TOptionDialog&)> closers[] = {
        [](TOptionDialog& d) { d.CancelButtonClick(); },
        [](TOptionDialog& d) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &esc);
        },
        [](TOptionDialog& d) { d.close(); },  // the close box
    };
    for (const auto& closeIt : closers) {
        ShowWith({Q("C:\\Other"), Q("C:\\Other"), Q("C:\\Other"), Q("C:\\Other")}, [&](TOptionDialog& d) {
            d.CheckBox1->setChecked(false);
            closeIt(d);
        });
        EXPECT_FALSE(SettingsExist());
        EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
        EXPECT_EQ(KestroForm->Vis->SaveOldList, 1);
    }
    seam.OnModal("OptionDialog", [](TForm& form) {
        EXPECT_EQ(Dialog(form).Edit1->text(), Q("C:\\FSFW"));
        Dialog(form).CancelButtonClick();
    });
    OptionDialog->ShowModal();
}

TEST_F(OptionDialogTest, BrowseOkTakesTheFolderAndCancelKeepsTheText)
{
    seam.OnModal("OptionDialog", [&](TForm& form) {
        TOptionDialog& d = Dialog(form);
        // OK in the browser: the edit takes the folder the list stands on.
        seam.OnModal("BrowseDialog", [](TForm& browser) {
            auto& b = static_cast<TBrowseDialog&>(browser);
            EXPECT_EQ(b.DirectoryListBox1->Directory(), "C:\\FSFW\\Garage");
            b.DirectoryListBox1->SetDirectory("C:\\FSFW\\pilots");
            b.OkButtonClick();
        });
        d.Button3Click();
        EXPECT_EQ(d.Edit3->text(), Q("C:\\FSFW\\pilots"));
        EXPECT_EQ(d.Edit1->text(), Q("C:\\FSFW"));

        // Cancel in the browser: the text stays, also one that names no folder.
        d.Edit2->setText(Q("C:\\Nowhere"));
        seam.OnModal("BrowseDialog", [](TForm& browser) {
            auto& b = static_cast<TBrowseDialog&>(browser);
            b.DirectoryListBox1->SetDirectory("C:\\Other");
            b.CancelButtonClick();
        });
        d.Button2Click();
        EXPECT_EQ(d.Edit2->text(), Q("C:\\Nowhere"));

        // Cancel in the Preferences dialog then stores none of it.
        d.CancelButtonClick();
    });
    OptionDialog->ShowModal();
    EXPECT_FALSE(SettingsExist());
    EXPECT_EQ(KestroForm->FSFWGaragePath, "C:\\FSFW\\Garage");
    seam.OnModal("OptionDialog", [](TForm& form) {
        EXPECT_EQ(Dialog(form).Edit3->text(), Q("C:\\FSFW\\Garage"));
        Dialog(form).CancelButtonClick();
    });
    OptionDialog->ShowModal();
}

TEST_F(OptionDialogTest, EachBrowseButtonServesItsOwnEdit)
{
    const std::pair<void (TOptionDialog::*)(), QLineEdit* TOptionDialog::*> buttons[] = {
        {&TOptionDialog::Button1Click, &TOptionDialog::Edit1},
        {&TOptionDialog::Button2Click, &TOptionDialog::Edit2},
        {&TOptionDialog::Button3Click, &TOptionDialog::Edit3},
        {&TOptionDialog::Button4Click, &TOptionDialog::Edit4},
    };
    seam.OnModal("OptionDialog", [&](TForm& form) {
        TOptionDialog& d = Dialog(form);
        for (const auto& [click, edit] : buttons) {
            seam.OnModal("BrowseDialog", [](TForm& browser) {
                auto& b = static_cast<TBrowseDialog&>(browser);
                b.DirectoryListBox1->SetDirectory("C:\\Other");
                b.OkButtonClick();
            });
            (d.*click)();
            EXPECT_EQ((d.*edit)->text(), Q("C:\\Other"));
        }
        d.CancelButtonClick();
    });
    OptionDialog->ShowModal();
}

TEST_F(OptionDialogTest, SettingsThatCannotBeWrittenLeaveEverythingAsItWas)
{
    // A file where the settings folder should be: the settings cannot be written,
    // whatever the permissions.
    std::ofstream(platform::RegistryKey::SettingsFile().parent_path()) << "in the way";
    seam.OnModal("OptionDialog", [](TForm& form) {
        TOptionDialog& d = Dialog(form);
        d.Edit1->setText(Q("C:\\Other"));
        d.CheckBox1->setChecked(false);
        EXPECT_THROW(d.OkButtonClick(), platform::RegistryError);
        EXPECT_TRUE(d.IsOpen());
        d.CancelButtonClick();
    });
    OptionDialog->ShowModal();
    EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
    EXPECT_EQ(KestroForm->Vis->SaveOldList, 1);
}

TEST_F(OptionDialogTest, FirstStartShowsDefaultsAndOkStoresAllFive)
{
    for (const char* folder : {"FSFW/Garage", "Fltsim5/garage"})
        prefix.MakeFolder(folder);
    KestroForm->FSFWPath.clear();
    seam.OnModal("OptionDialog", [](TForm& form) {
        TOptionDialog& d = Dialog(form);
        EXPECT_FALSE(KestroForm->isVisible());
        EXPECT_EQ(d.Edit1->text(), Q("C:\\FSFW"));
        EXPECT_EQ(d.Edit3->text(), Q("C:\\FSFW\\Garage"));
        EXPECT_EQ(d.Edit2->text(), Q("C:\\Fltsim5"));
        EXPECT_EQ(d.Edit4->text(), Q("C:\\Fltsim5\\garage"));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        d.Edit1->setText(Q("C:\\Other"));
        d.OkButtonClick();
    });
    ReadSettings(*KestroForm);
    EXPECT_EQ(KestroForm->SimFolder, "C:\\Other");
    EXPECT_EQ(KestroForm->VisFileName, "C:\\Other\\scenery\\world.vis");
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadString("FSFWPath"), "C:\\Other");
    EXPECT_EQ(key.ReadString("FSFWGaragePath"), "C:\\FSFW\\Garage");
    EXPECT_EQ(key.ReadString("FS5Path"), "C:\\Fltsim5");
    EXPECT_EQ(key.ReadString("FS5GaragePath"), "C:\\Fltsim5\\garage");
    EXPECT_EQ(key.ReadInteger("SaveOldList"), 1);

    // Once the close has stored the window, the next start asks nothing.
    WriteWindowSettings(*KestroForm);
    KestroForm->FSFWPath.clear();
    ReadSettings(*KestroForm);
    EXPECT_EQ(KestroForm->FSFWPath, "C:\\Other");
    EXPECT_EQ(seam.ModalForms().size(), 1u);
}

TEST_F(OptionDialogTest, FirstStartCancelledKeepsDefaultsAndAsksAgain)
{
    seam.OnModal("OptionDialog", [](TForm& form) { Dialog(form).CancelButtonClick(); });
    ReadSettings(*KestroForm);
    EXPECT_EQ(KestroForm->SimFolder, "C:\\FSFW");
    WriteWindowSettings(*KestroForm);
    EXPECT_FALSE(platform::RegistryKey::OpenSettingsKey().ValueExists("FSFWPath"));
    seam.OnModal("OptionDialog", [](TForm& form) { Dialog(form).CancelButtonClick(); });
    ReadSettings(*KestroForm);
    EXPECT_EQ(seam.ModalForms().size(), 2u);
}

// Enter on the shown dialog, with the focus where a user would have put it.
struct EnterCase {
    const char* focus; // object name of the focused widget
    bool stored;       // OK ran and stored the typed folder
    bool closed;
    bool browses;      // a Browse button was pressed
};

TEST_F(OptionDialogTest, EnterConfirmsInAnEditAndPressesAFocusedButton)
{
    const EnterCase cases[] = {
        {"Edit1", true, true, false},
        {"Edit4", true, true, false},
        {"OkButton", true, true, false},
        {"CancelButton", false, true, false},
        {"Button2", false, false, true},
        {"CheckBox1", true, true, false},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.focus);
        KestroForm->FS5Path = "C:\\Fltsim5";
        bool closed = false;
        ShowWith({Q("C:\\FSFW"), Q("C:\\Other"), Q("C:\\FSFW\\Garage"), Q("C:\\Fltsim5\\garage")},
                 [&](TOptionDialog& d) {
                     if (c.browses)
                         seam.OnModal("BrowseDialog", [](TForm& form) { form.Close(); });
                     testsupport::ShowActive(d);
                     auto* focus = d.findChild<QWidget*>(QString::fromLatin1(c.focus));
                     ASSERT_NE(focus, nullptr);
                     focus->setFocus();
                     QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                     QCoreApplication::sendEvent(focus, &enter);
                     closed = !d.IsOpen();
                     d.CancelButtonClick();
                 });
        EXPECT_EQ(KestroForm->FS5Path, c.stored ? "C:\\Other" : "C:\\Fltsim5");
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(seam.ModalForms().back(), c.browses ? "BrowseDialog" : "OptionDialog");
    }
}

} // namespace
