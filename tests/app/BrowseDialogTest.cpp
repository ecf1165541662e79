// SPDX-License-Identifier: GPL-2.0-or-later
// The folder browser on a temporary prefix: where it starts, the fall-back when the
// start cannot be entered, what each way of closing hands back, drive changes and
// "Make New Folder".

#include "DialogSeamFixture.h"
#include "app/Forms.h"
#include "app/TBrowseDialog.h"
#include "app/TNewNameForm.h"
#include "platform/CodePage.h"
#include "platform/WinPath.h"
#include "platform/ui/TDirectoryListBox.h"
#include "platform/ui/TDriveComboBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

// The seam hands each driver a plain TForm&, and this cast has no check, so it holds only for the
// form registered as "BrowseDialog".
TBrowseDialog& Browser(TForm& form)
{
    return static_cast<TBrowseDialog&>(form);
}

// Gives the edit text as UTF-8 so it compares directly with ASCII paths; paths that are not ASCII
// need Cp932ToUtf8 first, as the start test does.
std::string EditText(const TBrowseDialog& d)
{
    return d.Edit1->text().toStdString();
}

// Each test gets a fresh prefix from GuiTest, with folders under drive C, one file in pilots to
// offer as a start, and drive D mapped to a host folder that holds Data.
class BrowseDialogTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        for (const char* folder : {"FSFW/pilots", "FSFW/Garage", "\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88"})
            prefix.MakeFolder(folder);
        prefix.WriteFile("FSFW/pilots/a.air", "x");
        // disk-d sits under the prefix root, outside drive_c, so Tree() never walks into drive D.
        driveD = prefix.Root() / "disk-d";
        fs::create_directories(driveD / "Data");
        prefix.MapDrive('D', driveD);
    }

    // Shows the browser on `initial`, runs `drive` inside and returns the folder the
    // caller reads afterwards.
    std::string Browse(const std::string& initial, std::function<void(TBrowseDialog&)> drive)
    {
        // The start is set before ShowModal so the showing opens on it.
        BrowseDialog->InitialFolder = initial;
        // The driver runs while the dialog is modal. Capturing `drive` by reference holds because
        // ShowModal returns before Browse does.
        seam.OnModal("BrowseDialog", [&](TForm& form) { drive(Browser(form)); });
        BrowseDialog->ShowModal();
        // This is read after the dialog has closed, so it shows what the closing left behind: the
        // choice after OK, the start after any other close.
        return BrowseDialog->DirectoryListBox1->Directory();
    }

    // Every path below drive_c, to show that a failed command made nothing.
    std::set<fs::path> Tree() const
    {
        // recursive_directory_iterator yields files and folders alike, so anything made below
        // drive_c changes the set.
        std::set<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(prefix.DriveC()))
            paths.insert(entry.path());
        return paths;
    }

    fs::path driveD;
};

struct StartCase {
    const char* initial;
    const char* opensOn;
};

TEST_F(BrowseDialogTest, OpensOnTheInitialFolderAndOkHandsBackTheChoice)
{
    // Each start maps to one canonical folder. The drive letter is upper-cased, slashes are turned
    // round and the case is matched to the disk. Only a root keeps its trailing separator, a bare
    // "C:" means the root, and a rooted path takes the current drive.
    const StartCase cases[] = {
        {"C:\\FSFW", "C:\\FSFW"},
        {"C:\\FSFW\\", "C:\\FSFW"},
        {"c:/fsfw/PILOTS", "C:\\FSFW\\pilots"},
        {"C:", "C:\\"},
        {"", "C:\\"},               // the root of the current drive
        {"\\FSFW", "C:\\FSFW"},
        {"D:\\Data", "D:\\Data"},
        {"C:\\\x83\x5C\x83\x74\x83\x67", "C:\\\x83\x5C\x83\x74\x83\x67"}, // "ソフト"
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.initial);
        // The current folder is reset before every case because each OK moves the process's
        // current folder. The empty and rooted starts depend on the current drive.
        fs::current_path(prefix.DriveC());
        const std::string chosen = Browse(c.initial, [&](TBrowseDialog& d) {
            // Accepted reads 0 while the dialog is open; only OkButtonClick sets it to 1.
            EXPECT_EQ(d.Accepted, 0);
            EXPECT_EQ(d.DirectoryListBox1->Directory(), c.opensOn);
            // Drive() gives the upper-case letter, so the first character of the expected path is
            // the drive.
            EXPECT_EQ(d.DriveComboBox1->Drive(), c.opensOn[0]);
            // The edit holds Unicode while paths are in the program's code page, so the expected
            // path is converted; for ASCII paths this changes nothing.
            EXPECT_EQ(d.Edit1->text(), QString::fromStdString(platform::Cp932ToUtf8(c.opensOn)));
            d.OkButtonClick();
        });
        EXPECT_EQ(BrowseDialog->Accepted, 1);
        EXPECT_EQ(chosen, c.opensOn);
        // The list's folder is the process's current folder, also after the dialog.
        EXPECT_EQ(platform::GetCurrentFolder(), c.opensOn);
    }
}

TEST_F(BrowseDialogTest, AStartThatCannotBeEnteredFallsBackToTheCurrentDrive)
{
    // The target folder is never created, so drive E exists as a mapping with nothing behind it.
    prefix.MapDrive('E', prefix.Root() / "no-disk");
    const StartCase cases[] = {
        {"C:\\Missing", "C:\\FSFW"},            // the current folder of drive C
        {"C:\\FSFW\\pilots\\a.air", "C:\\FSFW"}, // a file
        {"Q:\\FSFW", "C:\\FSFW"},               // an unmapped drive
        {"E:\\", "C:\\FSFW"},                   // a drive with nothing behind it
        {"C:\\FS*", "C:\\FSFW"},
        {"D:\\Missing", "D:\\"},                // drive D was entered, so D is current
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.initial);
        // ASSERT, so a failed setup stops before a fall-back is judged against the wrong current
        // folder.
        ASSERT_TRUE(platform::SetCurrentFolder("C:\\FSFW"));
        const std::string handedBack = Browse(c.initial, [&](TBrowseDialog& d) {
            EXPECT_EQ(d.DirectoryListBox1->Directory(), c.opensOn);
            EXPECT_EQ(d.DriveComboBox1->Drive(), c.opensOn[0]);
            EXPECT_EQ(EditText(d), c.opensOn);
            d.CancelButtonClick();
        });
        // Cancel hands back the folder the dialog opened on, which here is the fall-back and not
        // the unusable start.
        EXPECT_EQ(BrowseDialog->Accepted, 0);
        EXPECT_EQ(handedBack, c.opensOn);
    }
}

TEST_F(BrowseDialogTest, EveryWayButOkHandsBackTheStart)
{
    // The three closers are the Cancel button, Escape sent straight to the dialog, and close() as
    // the window's close box would call it.
    const std::function<void(TBrowseDialog&)> closers[] = {
        [](TBrowseDialog& d) { d.CancelButtonClick(); },
        [](TBrowseDialog& d) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &esc);
        },
        [](TBrowseDialog& d) { d.close(); }, // the close box
    };
    for (const auto& closeIt : closers) {
        const std::string handedBack = Browse("C:\\FSFW\\", [&](TBrowseDialog& d) {
            // The test moves the list and then the drive before closing, to show that the closing
            // undoes both. The drive change alone moves the edit to D's root.
            d.DirectoryListBox1->SetDirectory("C:\\FSFW\\pilots");
            d.DriveComboBox1->SetDrive('D');
            EXPECT_EQ(EditText(d), "D:\\");
            closeIt(d);
        });
        // Any close but OK restores the start folder, the drive box's letter and the process's
        // current folder.
        EXPECT_EQ(handedBack, "C:\\FSFW");
        EXPECT_EQ(BrowseDialog->DriveComboBox1->Drive(), 'C');
        EXPECT_EQ(platform::GetCurrentFolder(), "C:\\FSFW");
        EXPECT_EQ(BrowseDialog->Accepted, 0);
    }
}

TEST_F(BrowseDialogTest, OkIsForgottenAtTheNextShowing)
{
    // Accepted is reset at each showing, so a caller never reads a stale 1 left by an earlier OK.
    Browse("C:\\FSFW", [](TBrowseDialog& d) { d.OkButtonClick(); });
    ASSERT_EQ(BrowseDialog->Accepted, 1);
    Browse("C:\\FSFW", [](TBrowseDialog& d) {
        EXPECT_EQ(d.Accepted, 0);
        d.CancelButtonClick();
    });
}

TEST_F(BrowseDialogTest, PickingADriveThatCannotBeEnteredIsReportedAndTheListStays)
{
    prefix.MapDrive('E', prefix.Root() / "no-disk");
    // E is mapped after the drive box was filled, so Reread is needed before findData can find E.
    BrowseDialog->DriveComboBox1->Reread();
    // The seam expects exactly this box once. A missing or different box is recorded among its
    // failures.
    seam.Answer("Cannot enter the folder \"E:\"", ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    Browse("C:\\FSFW", [](TBrowseDialog& d) {
        const int e = d.DriveComboBox1->findData(static_cast<int>('E'));
        ASSERT_GE(e, 0);
        // Emitting activated imitates a user's pick; Qt sends that signal only for user choices.
        emit d.DriveComboBox1->activated(e);
        // The box keeps E while the list and edit stay on the old folder, so box and list disagree
        // until another drive is picked.
        EXPECT_EQ(d.DriveComboBox1->Drive(), 'E');
        EXPECT_EQ(d.DirectoryListBox1->Directory(), "C:\\FSFW");
        EXPECT_EQ(EditText(d), "C:\\FSFW");

        emit d.DriveComboBox1->activated(d.DriveComboBox1->findData(static_cast<int>('D')));
        EXPECT_EQ(d.DirectoryListBox1->Directory(), "D:\\");
        EXPECT_EQ(EditText(d), "D:\\");
        d.OkButtonClick();
    });
    // OK leaves the process's current folder on the chosen drive root.
    EXPECT_EQ(platform::GetCurrentFolder(), "D:\\");
}

TEST_F(BrowseDialogTest, MakeNewFolderShowsTheNewSubfolderWithoutEnteringIt)
{
    // The test runs at a root and below one, because the new folder's path is joined without or
    // with an added separator.
    for (const char* start : {"C:\\FSFW", "C:\\"}) {
        SCOPED_TRACE(start);
        Browse(start, [&](TBrowseDialog& d) {
            // The name form is shown modally by MDButtonClick. Button1Click accepts the typed
            // name, and Button2Click, used in the refusal test, cancels it.
            seam.OnModal("NewNameForm", [](TForm& form) {
                auto& n = static_cast<TNewNameForm&>(form);
                n.Edit1->setText(QString::fromUtf8("New \xE3\x82\xBD"));
                n.Button1Click();
            });
            d.MDButtonClick();
            // HostPath takes a path relative to drive_c with forward slashes; the root start needs
            // no folder in front.
            const std::string folder = std::string(start) == "C:\\" ? "" : "FSFW/";
            EXPECT_TRUE(fs::is_directory(prefix.HostPath(folder + "New \xE3\x82\xBD")));
            // The new folder is listed but not entered, so the list and edit stay on the start.
            EXPECT_EQ(d.DirectoryListBox1->Directory(), start);
            EXPECT_EQ(EditText(d), start);
            const auto rows = d.DirectoryListBox1->findItems(QString::fromUtf8("New \xE3\x82\xBD"), Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            // ItemPath gives code-page bytes, so this differs from the UTF-8 name that was typed.
            // A root start is joined without a second separator.
            const std::string expected = std::string(start) == "C:\\" ? "C:\\New \x83\x5C" : "C:\\FSFW\\New \x83\x5C";
            EXPECT_EQ(d.DirectoryListBox1->ItemPath(d.DirectoryListBox1->row(rows[0])), expected);
            d.OkButtonClick();
        });
    }
}

TEST_F(BrowseDialogTest, MakeNewFolderRefusesWhatIsNotOneNewFolder)
{
    prefix.MakeFolder("FSFW/sub");
    // 300 characters; the other names are empty, name a folder already there in either case, or
    // hold wildcards, separators, a colon or only dots.
    const std::string tooLong(300, 'x');
    const char* names[] = {"", "pilots", "PILOTS", "a*b", "a?b", "a/b", "sub\\x", "sub/x", "..", ".", "a:b", tooLong.c_str()};
    // The snapshot is taken before the dialog, so any folder a refused name made would show as a
    // difference at the end.
    const std::set<fs::path> before = Tree();
    Browse("C:\\FSFW", [&](TBrowseDialog& d) {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            seam.OnModal("NewNameForm", [&](TForm& form) {
                auto& n = static_cast<TNewNameForm&>(form);
                n.Edit1->setText(QString::fromUtf8(name));
                n.Button1Click();
            });
            // A fresh answer is queued for every name because the seam uses each answer once;
            // every refusal must show this box.
            seam.Answer("Can't Make the Folder", "Error", MB_OK, IDOK);
            d.MDButtonClick();
            EXPECT_EQ(d.DirectoryListBox1->Directory(), "C:\\FSFW");
        }
        // Cancel in the name dialog makes nothing and says nothing.
        seam.OnModal("NewNameForm", [](TForm& form) {
            auto& n = static_cast<TNewNameForm&>(form);
            n.Edit1->setText(QStringLiteral("Fresh"));
            n.Button2Click();
        });
        // No answer is queued here, so any box shown after a Cancel in the name form would be
        // recorded by the seam as unexpected.
        d.MDButtonClick();
        d.CancelButtonClick();
    });
    EXPECT_EQ(Tree(), before);
}

TEST_F(BrowseDialogTest, MakeNewFolderWhereNothingMayBeWrittenIsRefused)
{
    // Even root cannot make folders in /proc/sys, so this holds whoever runs the test.
    prefix.MapDrive('P', "/proc/sys");
    // /proc/sys is mapped as a drive so the name is acceptable and only the write itself fails.
    Browse("P:\\", [&](TBrowseDialog& d) {
        seam.OnModal("NewNameForm", [](TForm& form) {
            auto& n = static_cast<TNewNameForm&>(form);
            n.Edit1->setText(QStringLiteral("orvik-test"));
            n.Button1Click();
        });
        seam.Answer("Can't Make the Folder", "Error", MB_OK, IDOK);
        d.MDButtonClick();
        EXPECT_EQ(d.DirectoryListBox1->Directory(), "P:\\");
        d.CancelButtonClick();
    });
    EXPECT_FALSE(fs::exists("/proc/sys/orvik-test"));
}

// The Part names no default button: Enter presses only a button that has the focus.
TEST_F(BrowseDialogTest, EnterPressesOnlyAFocusedButton)
{
    // `closed` says whether Enter ended the showing, and `accepted` what Accepted reads
    // afterwards.
    struct Case {
        const char* focus;
        bool closed;
        int accepted;
    };
    const Case cases[] = {
        {"DriveComboBox1", false, 0},
        {"Edit1", false, 0},
        {"OkButton", true, 1},
        {"CancelButton", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        bool closed = false;
        Browse("C:\\FSFW", [&](TBrowseDialog& d) {
            // The dialog is made the active window so setFocus takes effect and the key reaches
            // the widget a user would press.
            testsupport::ShowActive(d);
            auto* focus = d.findChild<QWidget*>(QString::fromLatin1(c.focus));
            ASSERT_NE(focus, nullptr);
            focus->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(focus, &enter);
            // This is read inside the modal run. By the expectations, the Cancel that follows
            // leaves Accepted as OK set it when Enter has already closed the dialog.
            closed = !d.IsOpen();
            d.CancelButtonClick();
        });
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(BrowseDialog->Accepted, c.accepted);
    }
}

} // namespace
