// SPDX-License-Identifier: GPL-2.0-or-later
// The Preferences dialog on a temporary prefix: filling, the folder test of OK, what
// OK stores and where, Cancel, the browse buttons and the first start. The dialog is
// worked through its widgets, found by their object names.

#include "DialogSeamFixture.h"
#include "SampleLibrary.h"
#include "Widgets.h"
#include "app/MainWindow.h"
#include "app/TOptionDialog.h"
#include "forms/AddonList.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/ui/TDirectoryListBox.h"
#include "scenery/TVis.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace platform::ui;
using testsupport::Click;
using testsupport::Find;

namespace {

// Turns UTF-8 literals into QStrings, so the non-ASCII cases reach the edits as the characters a
// user would type.
QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QLineEdit& Edit(TForm& dialog, const char* name)
{
    return Find<QLineEdit>(dialog, name);
}

// CheckBox1 maps to saveDeletedScenery in the preferences and to the SaveOldList setting.
QCheckBox& SaveDeletedScenery(TForm& dialog)
{
    return Find<QCheckBox>(dialog, "CheckBox1");
}

// Reads the settings file as raw bytes. Comparing two reads catches any write at all, not just
// changed values. If the file cannot be opened, the result is empty.
std::string SettingsText()
{
    std::ifstream in(platform::RegistryKey::SettingsFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The order is the FS95 root and garage, then the FS5 root and garage, then the save-deleted flag.
// In the dialog, Edit1 and Edit3 hold the FS95 pair and Edit2 and Edit4 hold the FS5 pair.
const session::Preferences Defaults{{"C:\\FSFW", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true};

class OptionDialogTest : public testsupport::GuiTest {
protected:
    // Creates every folder the defaults name, plus "Other" and a file under "FSFW/pilots". It then
    // stores the defaults and snapshots the settings bytes that ExpectNothingStored compares
    // against.
    void SetUp() override
    {
        GuiTest::SetUp();
        for (const char* folder : {"FSFW/Garage", "FSFW/pilots", "Fltsim5/garage", "Other"})
            prefix.MakeFolder(folder);
        prefix.WriteFile("FSFW/pilots/a.air", "x");
        session.StorePreferences(Defaults);
        stored = SettingsText();
    }

    // Opens the dialog on the session, fills the four edits (Edit1..Edit4) and runs
    // `then` on it; returns whether OK stored.
    bool ShowWith(const std::array<QString, 4>& texts, std::function<void(TForm&)> then)
    {
        // The handler captures texts and then by reference. This holds only because Execute runs
        // the handler before ShowWith returns.
        seam.OnModal("OptionDialog", [&](TForm& form) {
            Edit(form, "Edit1").setText(texts[0]);
            Edit(form, "Edit2").setText(texts[1]);
            Edit(form, "Edit3").setText(texts[2]);
            Edit(form, "Edit4").setText(texts[3]);
            then(form);
        });
        return dialog.Execute(session);
    }

    // Nothing of what was typed reached the session or the settings.
    void ExpectNothingStored()
    {
        // Tests that store preferences again must refresh `stored`, or this comparison uses a
        // stale snapshot.
        EXPECT_EQ(session.GetPreferences(), Defaults);
        EXPECT_EQ(SettingsText(), stored);
    }

    QWidget owner;
    TOptionDialog dialog{&owner};
    session::Session session;
    std::string stored;
};

TEST_F(OptionDialogTest, ShowFillsFromTheSessionWithOkFirstInTabOrder)
{
    seam.OnModal("OptionDialog", [](TForm& d) {
        EXPECT_EQ(Edit(d, "Edit1").text(), Q("C:\\FSFW"));
        EXPECT_EQ(Edit(d, "Edit2").text(), Q("C:\\Fltsim5"));
        EXPECT_EQ(Edit(d, "Edit3").text(), Q("C:\\FSFW\\Garage"));
        EXPECT_EQ(Edit(d, "Edit4").text(), Q("C:\\Fltsim5\\garage"));
        EXPECT_TRUE(SaveDeletedScenery(d).isChecked());
        // Tab stops are expected from OK onward, with Edit3 right after Edit1. Each simulator's
        // root is followed by its garage, then come Cancel, the four browse buttons and the check
        // box.
        const char* order[] = {"OkButton", "Edit1", "Edit3", "Edit2", "Edit4", "CancelButton",
                               "Button1", "Button2", "Button3", "Button4", "CheckBox1"};
        QWidget* w = &Find<QWidget>(d, order[0]);
        // For each expected stop, the loop walks the focus chain past widgets without
        // Qt::TabFocus. This way i counts only tab stops, not every widget.
        for (size_t i = 1; i < std::size(order); ++i) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            EXPECT_EQ(w->objectName().toStdString(), order[i]) << "tab stop " << i;
        }
        Click(d, "CancelButton");
    });
    EXPECT_FALSE(dialog.Execute(session));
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
    // D: maps to an empty folder, so the drive exists but holds nothing. Both D cases must still
    // fail.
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
            // Defaults and the snapshot are restored on each pass, because a passing case stores
            // its typed texts and would otherwise change what the next failing case compares with.
            session.StorePreferences(Defaults);
            stored = SettingsText();
            // The three edits not under test hold folders that exist under the prefix, so only the
            // text under test decides the result.
            std::array<QString, 4> texts{Q("C:\\FSFW"), Q("C:\\Fltsim5"), Q("C:\\FSFW\\Garage"), Q("C:\\Other")};
            texts[position] = Q(c.text);
            // Primes the seam with the caution box a failing OK must show, and with the IDOK that
            // answers it.
            if (!c.passes)
                seam.Answer("Invalid Folder Name", "Caution", MB_OK, IDOK);
            const bool accepted = ShowWith(texts, [&](TForm& d) {
                Click(d, "OkButton");
                // A failing OK leaves the dialog open, so Cancel is clicked to end Execute. A
                // passing OK has already closed it.
                EXPECT_EQ(d.IsOpen(), !c.passes);
                if (d.IsOpen())
                    Click(d, "CancelButton");
            });
            EXPECT_EQ(accepted, c.passes);
            if (!c.passes)
                ExpectNothingStored();
        }
    }
}

TEST_F(OptionDialogTest, OkStoresTextsAsTypedIntoTheSessionAndTheSettings)
{
    // Old settings are loaded and FS95 is selected first. This lets the test show that OK replaces
    // the stored preferences but not the folder already in use.
    WriteSettings("C:\\Old", "C:\\Old\\g", "C:\\Old5", "C:\\Old5\\g", true);
    session.Load();
    session.Select(session::Simulator::Fs95);
    // WindowTop is read beforehand to prove that OK writes only its own keys.
    const int32_t windowTop = platform::RegistryKey::OpenSettingsKey().ReadInteger("WindowTop");
    // The texts are chosen so that none is normalized. "C:" goes to the FS95 root, the empty text
    // to the FS5 root, the trailing backslash stays on the FS95 garage, and the forward slashes
    // stay on the FS5 garage.
    EXPECT_TRUE(ShowWith({Q("C:"), Q(""), Q("C:\\FSFW\\Garage\\"), Q("c:/fltsim5/garage")}, [](TForm& d) {
        SaveDeletedScenery(d).setChecked(false);
        Click(d, "OkButton");
        EXPECT_FALSE(d.IsOpen());
    }));
    const session::Preferences typed{{"C:", "C:\\FSFW\\Garage\\"}, {"", "c:/fltsim5/garage"}, false};
    EXPECT_EQ(session.GetPreferences(), typed);
    // A fresh Session that loads the same values shows they reached the settings file, not only
    // the session in memory.
    session::Session next;
    next.Load();
    EXPECT_EQ(next.GetPreferences(), typed);
    EXPECT_EQ(platform::RegistryKey::OpenSettingsKey().ReadInteger("WindowTop"), windowTop);
    // OK leaves the simulator in use alone until the next choice or start.
    EXPECT_EQ(session.SimFolder(), "C:\\Old");
}

TEST_F(OptionDialogTest, CheckBoxWritesOneAndZero)
{
    // The values go true, false, true, so each one overwrites its opposite and a stale 1 or 0
    // cannot pass.
    for (const bool checked : {true, false, true}) {
        seam.OnModal("OptionDialog", [&](TForm& d) {
            SaveDeletedScenery(d).setChecked(checked);
            Click(d, "OkButton");
        });
        EXPECT_TRUE(dialog.Execute(session));
        EXPECT_EQ(session.GetPreferences().saveDeletedScenery, checked);
        EXPECT_EQ(platform::RegistryKey::OpenSettingsKey().ReadInteger("SaveOldList"), checked ? 1 : 0);
    }
}

TEST_F(OptionDialogTest, OneBadFolderStoresNothingAtAll)
{
    seam.Answer("Invalid Folder Name", "Caution", MB_OK, IDOK);
    // Only Edit3 names a missing folder. Yet the good Edit1 and the cleared check box must not be
    // stored either.
    ShowWith({Q("C:\\Other"), Q("C:\\Fltsim5"), Q("C:\\Nowhere"), Q("C:\\Fltsim5\\garage")}, [](TForm& d) {
        SaveDeletedScenery(d).setChecked(false);
        Click(d, "OkButton");
        ASSERT_TRUE(d.IsOpen());
        // The user's texts stay for correcting.
        EXPECT_EQ(Edit(d, "Edit3").text(), Q("C:\\Nowhere"));
        Click(d, "CancelButton");
    });
    ExpectNothingStored();
}

TEST_F(OptionDialogTest, CancelAndEscDropWhatWasTyped)
{
    const std::function<void(TForm&)> closers[] = {
        [](TForm& d) { Click(d, "CancelButton"); },
        [](TForm& d) { testsupport::Press(d, Qt::Key_Escape); },
        [](TForm& d) { d.close(); }, // the close box
    };
    for (const auto& closeIt : closers) {
        EXPECT_FALSE(ShowWith({Q("C:\\Other"), Q("C:\\Other"), Q("C:\\Other"), Q("C:\\Other")}, [&](TForm& d) {
            SaveDeletedScenery(d).setChecked(false);
            closeIt(d);
        }));
        ExpectNothingStored();
    }
    // The next showing refills from the session, not from the texts typed into the cancelled
    // showings.
    seam.OnModal("OptionDialog", [](TForm& d) {
        EXPECT_EQ(Edit(d, "Edit1").text(), Q("C:\\FSFW"));
        Click(d, "CancelButton");
    });
    dialog.Execute(session);
}

TEST_F(OptionDialogTest, BrowseOkTakesTheFolderAndCancelKeepsTheText)
{
    seam.OnModal("OptionDialog", [&](TForm& d) {
        // OK in the browser: the edit takes the folder the list stands on.
        seam.OnModal("BrowseDialog", [](TForm& browser) {
            auto& list = Find<TDirectoryListBox>(browser, "DirectoryListBox1");
            EXPECT_EQ(list.Directory(), "C:\\FSFW\\Garage");
            list.SetDirectory("C:\\FSFW\\pilots");
            Click(browser, "OkButton");
        });
        Click(d, "Button3");
        EXPECT_EQ(Edit(d, "Edit3").text(), Q("C:\\FSFW\\pilots"));
        EXPECT_EQ(Edit(d, "Edit1").text(), Q("C:\\FSFW"));

        // Cancel in the browser: the text stays, also one that names no folder.
        Edit(d, "Edit2").setText(Q("C:\\Nowhere"));
        seam.OnModal("BrowseDialog", [](TForm& browser) {
            Find<TDirectoryListBox>(browser, "DirectoryListBox1").SetDirectory("C:\\Other");
            Click(browser, "CancelButton");
        });
        Click(d, "Button2");
        EXPECT_EQ(Edit(d, "Edit2").text(), Q("C:\\Nowhere"));

        // Cancel in the Preferences dialog then stores none of it.
        Click(d, "CancelButton");
    });
    dialog.Execute(session);
    ExpectNothingStored();
    // After the outer Cancel, Edit3 is refilled from the session, so the browsed folder did not
    // stick.
    seam.OnModal("OptionDialog", [](TForm& d) {
        EXPECT_EQ(Edit(d, "Edit3").text(), Q("C:\\FSFW\\Garage"));
        Click(d, "CancelButton");
    });
    dialog.Execute(session);
}

TEST_F(OptionDialogTest, EachBrowseButtonServesItsOwnEdit)
{
    // Pairs each browse button with the edit it must fill.
    const std::pair<const char*, const char*> buttons[] = {
        {"Button1", "Edit1"}, {"Button2", "Edit2"}, {"Button3", "Edit3"}, {"Button4", "Edit4"}};
    seam.OnModal("OptionDialog", [&](TForm& d) {
        for (const auto& [button, edit] : buttons) {
            seam.OnModal("BrowseDialog", [](TForm& browser) {
                Find<TDirectoryListBox>(browser, "DirectoryListBox1").SetDirectory("C:\\Other");
                Click(browser, "OkButton");
            });
            Click(d, button);
            EXPECT_EQ(Edit(d, edit).text(), Q("C:\\Other")) << button;
        }
        Click(d, "CancelButton");
    });
    dialog.Execute(session);
}

TEST_F(OptionDialogTest, SettingsThatCannotBeWrittenAreReportedAndLeaveEverythingAsItWas)
{
    // A file where the settings folder should be: the settings cannot be written,
    // whatever the permissions.
    std::filesystem::remove_all(platform::RegistryKey::SettingsFile().parent_path());
    // A regular file is written at the path of the settings folder, so that folder cannot be
    // created.
    std::ofstream(platform::RegistryKey::SettingsFile().parent_path()) << "in the way";
    // The snapshot is taken again after the folder was replaced, so ExpectNothingStored compares
    // against this state.
    stored = SettingsText();
    std::string report;
    // A separate session provokes the same RegistryError to learn its text. The seam then expects
    // exactly that message, with the application title and the hand icon.
    try {
        session::Session probe;
        probe.StorePreferences(Defaults);
    } catch (const platform::RegistryError& error) {
        report = error.what();
    }
    ASSERT_FALSE(report.empty());
    seam.Answer(report, ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    seam.OnModal("OptionDialog", [](TForm& d) {
        Edit(d, "Edit1").setText(Q("C:\\Other"));
        SaveDeletedScenery(d).setChecked(false);
        Click(d, "OkButton");
        // When the store fails, the dialog stays open and Execute returns false after Cancel.
        EXPECT_TRUE(d.IsOpen());
        Click(d, "CancelButton");
    });
    EXPECT_FALSE(dialog.Execute(session));
    ExpectNothingStored();
}

class FirstStartTest : public testsupport::GuiTest {
protected:
    // With no stored settings, starting the program shows the Preferences dialog first, as these
    // tests expect.
    void Start() { StartProgram(testsupport::NoArchiver); }
};

TEST_F(FirstStartTest, ShowsTheDefaultsAndOkStoresAllFive)
{
    for (const char* folder : {"FSFW/Garage", "Fltsim5/garage"})
        prefix.MakeFolder(folder);
    // Only "Other" has a library. So WORLD.VIS on the label proves the start used the FS95 folder
    // typed into Edit1, not the default.
    prefix.WriteFile("Other/scenery/world.vis", testsupport::SampleLibrary());
    seam.OnModal("OptionDialog", [](TForm& d) {
        EXPECT_EQ(Edit(d, "Edit1").text(), Q("C:\\FSFW"));
        EXPECT_EQ(Edit(d, "Edit3").text(), Q("C:\\FSFW\\Garage"));
        EXPECT_EQ(Edit(d, "Edit2").text(), Q("C:\\Fltsim5"));
        EXPECT_EQ(Edit(d, "Edit4").text(), Q("C:\\Fltsim5\\garage"));
        EXPECT_TRUE(SaveDeletedScenery(d).isChecked());
        Edit(d, "Edit1").setText(Q("C:\\Other"));
        SaveDeletedScenery(d).setChecked(false);
        Click(d, "OkButton");
    });
    Start();
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadString("FSFWPath"), "C:\\Other");
    EXPECT_EQ(key.ReadString("FSFWGaragePath"), "C:\\FSFW\\Garage");
    EXPECT_EQ(key.ReadString("FS5Path"), "C:\\Fltsim5");
    EXPECT_EQ(key.ReadString("FS5GaragePath"), "C:\\Fltsim5\\garage");
    EXPECT_EQ(key.ReadInteger("SaveOldList"), 0);

    // The start goes on with what OK stored: the library of the new folder, which is
    // then saved without its old list.
    EXPECT_EQ(Find<QPushButton>(Program(), "VisFileNameLabel").text().toStdString(), "WORLD.VIS");
    Find<forms::AddonList>(Program(), "SceneryList2").SetSelected(0, true);
    Click(Program(), "SceneryBtn2");
    testsupport::Choose(Program(), "Save1");
    scenery::TVis saved;
    // Loading the saved library again checks that the cleared check box took effect: the old list
    // is empty.
    ASSERT_EQ(saved.Load("C:\\Other\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);
    EXPECT_TRUE(saved.OldList().empty());

    // Once the close has stored the window, the next start asks nothing.
    EXPECT_TRUE(Program().close());
    EndProgram();
    Start();
    // ModalForms counts across both starts. It stays at 1, so the second start showed no dialog.
    EXPECT_EQ(seam.ModalForms().size(), 1u);
}

TEST_F(FirstStartTest, CancelledKeepsTheDefaultsAndAsksAgain)
{
    prefix.WriteFile("FSFW/scenery/world.vis", testsupport::SampleLibrary());
    // Cancel still lets the start go on with the default FS95 folder, but stores nothing. Closing
    // then writes no FSFWPath, and the second start asks again, which brings the count to 2.
    seam.OnModal("OptionDialog", [](TForm& d) { Click(d, "CancelButton"); });
    Start();
    EXPECT_EQ(Find<QPushButton>(Program(), "VisFileNameLabel").text().toStdString(), "WORLD.VIS")
        << "the default FS95 folder's library";
    EXPECT_TRUE(Program().close());
    EXPECT_FALSE(platform::RegistryKey::OpenSettingsKey().ValueExists("FSFWPath"));
    EndProgram();
    seam.OnModal("OptionDialog", [](TForm& d) { Click(d, "CancelButton"); });
    Start();
    EXPECT_EQ(seam.ModalForms().size(), 2u);
}

// Enter on the shown dialog, with the focus where a user would have put it.
struct EnterCase {
    const char* focus; // object name of the focused widget
    bool stored;       // OK ran and stored the typed folder
    // closed: the dialog was no longer open right after Enter.
    bool closed;
    bool browses;      // a Browse button was pressed
};

TEST_F(OptionDialogTest, EnterConfirmsInAnEditAndPressesAFocusedButton)
{
    // Edit2 holds C:\Other, so fs5.root shows whether OK ran. Enter in an edit or on the check box
    // acts as OK, and on Cancel it cancels. On a browse button it opens the browser, which closes
    // at once, and the dialog stays open.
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
        // Defaults are stored again for each case, since earlier cases stored C:\Other.
        session.StorePreferences(Defaults);
        bool closed = false;
        ShowWith({Q("C:\\FSFW"), Q("C:\\Other"), Q("C:\\FSFW\\Garage"), Q("C:\\Fltsim5\\garage")}, [&](TForm& d) {
            if (c.browses)
                seam.OnModal("BrowseDialog", [](TForm& form) { form.Close(); });
            // The dialog is shown active first, so the focus set next is the widget that receives
            // the key press.
            testsupport::ShowActive(d);
            QWidget& focus = Find<QWidget>(d, c.focus);
            focus.setFocus();
            testsupport::Press(focus, Qt::Key_Return, QStringLiteral("\r"));
            closed = !d.IsOpen();
            if (d.IsOpen())
                Click(d, "CancelButton");
        });
        EXPECT_EQ(session.GetPreferences().fs5.root, c.stored ? "C:\\Other" : "C:\\Fltsim5");
        EXPECT_EQ(closed, c.closed);
        // The last modal form is the browser only when Enter pressed a browse button. Otherwise it
        // is this dialog.
        EXPECT_EQ(seam.ModalForms().back(), c.browses ? "BrowseDialog" : "OptionDialog");
    }
}

} // namespace
