// SPDX-License-Identifier: GPL-2.0-or-later
// The folder browser on a temporary prefix: where it starts, the fall-back when the
// start cannot be entered, what each way of closing hands back, drive changes and
// "Make New Folder".

#include "DialogSeamFixture.h"
#include "Widgets.h"
#include "app/TBrowseDialog.h"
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

using testsupport::Click;
using testsupport::Find;

TDirectoryListBox& Folders(TForm& d)
{
    return Find<TDirectoryListBox>(d, "DirectoryListBox1");
}

TDriveComboBox& Drives(TForm& d)
{
    return Find<TDriveComboBox>(d, "DriveComboBox1");
}

std::string EditText(TForm& d)
{
    return Find<QLineEdit>(d, "Edit1").text().toStdString();
}

// Types a name into the new-folder form and closes it with the button of that name.
void NameIt(TForm& form, const QString& name, const char* button)
{
    Find<QLineEdit>(form, "Edit1").setText(name);
    Click(form, button);
}

class BrowseDialogTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        for (const char* folder : {"FSFW/pilots", "FSFW/Garage", "\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88"})
            prefix.MakeFolder(folder);
        prefix.WriteFile("FSFW/pilots/a.air", "x");
        driveD = prefix.Root() / "disk-d";
        fs::create_directories(driveD / "Data");
        prefix.MapDrive('D', driveD);
    }

    // Shows the browser on `initial`, runs `drive` inside and returns what it hands
    // back: the folder chosen with OK, or nothing.
    std::optional<std::string> Browse(const std::string& initial, std::function<void(TForm&)> drive)
    {
        seam.OnModal("BrowseDialog", [&](TForm& form) { drive(form); });
        return dialog.Execute(initial);
    }

    // Every path below drive_c, to show that a failed command made nothing.
    std::set<fs::path> Tree() const
    {
        std::set<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(prefix.DriveC()))
            paths.insert(entry.path());
        return paths;
    }

    fs::path driveD;
    QWidget owner;
    TBrowseDialog dialog{&owner};
};

struct StartCase {
    const char* initial;
    const char* opensOn;
};

TEST_F(BrowseDialogTest, OpensOnTheInitialFolderAndOkHandsBackTheChoice)
{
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
        fs::current_path(prefix.DriveC());
        const std::optional<std::string> chosen = Browse(c.initial, [&](TForm& d) {
            EXPECT_EQ(Folders(d).Directory(), c.opensOn);
            EXPECT_EQ(Drives(d).Drive(), c.opensOn[0]);
            EXPECT_EQ(Find<QLineEdit>(d, "Edit1").text(), QString::fromStdString(platform::Cp932ToUtf8(c.opensOn)));
            Click(d, "OkButton");
        });
        EXPECT_EQ(chosen, c.opensOn);
        // The list's folder is the process's current folder, also after the dialog.
        EXPECT_EQ(platform::GetCurrentFolder(), c.opensOn);
    }
}

TEST_F(BrowseDialogTest, AStartThatCannotBeEnteredFallsBackToTheCurrentDrive)
{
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
        ASSERT_TRUE(platform::SetCurrentFolder("C:\\FSFW"));
        const std::optional<std::string> handedBack = Browse(c.initial, [&](TForm& d) {
            EXPECT_EQ(Folders(d).Directory(), c.opensOn);
            EXPECT_EQ(Drives(d).Drive(), c.opensOn[0]);
            EXPECT_EQ(EditText(d), c.opensOn);
            Click(d, "CancelButton");
        });
        EXPECT_EQ(handedBack, std::nullopt);
        EXPECT_EQ(Folders(dialog).Directory(), c.opensOn) << "the list stands on the start again";
    }
}

TEST_F(BrowseDialogTest, EveryWayButOkHandsBackNothingAndGoesBackToTheStart)
{
    const std::function<void(TForm&)> closers[] = {
        [](TForm& d) { Click(d, "CancelButton"); },
        [](TForm& d) { testsupport::Press(d, Qt::Key_Escape); },
        [](TForm& d) { d.close(); }, // the close box
    };
    for (const auto& closeIt : closers) {
        const std::optional<std::string> handedBack = Browse("C:\\FSFW\\", [&](TForm& d) {
            Folders(d).SetDirectory("C:\\FSFW\\pilots");
            Drives(d).SetDrive('D');
            EXPECT_EQ(EditText(d), "D:\\");
            closeIt(d);
        });
        EXPECT_EQ(handedBack, std::nullopt);
        EXPECT_EQ(Folders(dialog).Directory(), "C:\\FSFW");
        EXPECT_EQ(Drives(dialog).Drive(), 'C');
        EXPECT_EQ(platform::GetCurrentFolder(), "C:\\FSFW");
    }
}

TEST_F(BrowseDialogTest, OkIsForgottenAtTheNextShowing)
{
    EXPECT_EQ(Browse("C:\\FSFW", [](TForm& d) { Click(d, "OkButton"); }), "C:\\FSFW");
    EXPECT_EQ(Browse("C:\\FSFW", [](TForm& d) { Click(d, "CancelButton"); }), std::nullopt);
}

TEST_F(BrowseDialogTest, PickingADriveThatCannotBeEnteredIsReportedAndTheListStays)
{
    prefix.MapDrive('E', prefix.Root() / "no-disk");
    Drives(dialog).Reread();
    seam.Answer("Cannot enter the folder \"E:\"", ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    Browse("C:\\FSFW", [](TForm& d) {
        const int e = Drives(d).findData(static_cast<int>('E'));
        ASSERT_GE(e, 0);
        emit Drives(d).activated(e);
        EXPECT_EQ(Drives(d).Drive(), 'E');
        EXPECT_EQ(Folders(d).Directory(), "C:\\FSFW");
        EXPECT_EQ(EditText(d), "C:\\FSFW");

        emit Drives(d).activated(Drives(d).findData(static_cast<int>('D')));
        EXPECT_EQ(Folders(d).Directory(), "D:\\");
        EXPECT_EQ(EditText(d), "D:\\");
        Click(d, "OkButton");
    });
    EXPECT_EQ(platform::GetCurrentFolder(), "D:\\");
}

TEST_F(BrowseDialogTest, MakeNewFolderShowsTheNewSubfolderWithoutEnteringIt)
{
    for (const char* start : {"C:\\FSFW", "C:\\"}) {
        SCOPED_TRACE(start);
        Browse(start, [&](TForm& d) {
            seam.OnModal("NewNameForm", [](TForm& form) { NameIt(form, QString::fromUtf8("New \xE3\x82\xBD"), "Button1"); });
            Click(d, "MDButton");
            const std::string folder = std::string(start) == "C:\\" ? "" : "FSFW/";
            EXPECT_TRUE(fs::is_directory(prefix.HostPath(folder + "New \xE3\x82\xBD")));
            EXPECT_EQ(Folders(d).Directory(), start);
            EXPECT_EQ(EditText(d), start);
            const auto rows = Folders(d).findItems(QString::fromUtf8("New \xE3\x82\xBD"), Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            const std::string expected = std::string(start) == "C:\\" ? "C:\\New \x83\x5C" : "C:\\FSFW\\New \x83\x5C";
            EXPECT_EQ(Folders(d).ItemPath(Folders(d).row(rows[0])), expected);
            Click(d, "OkButton");
        });
    }
}

TEST_F(BrowseDialogTest, MakeNewFolderRefusesWhatIsNotOneNewFolder)
{
    prefix.MakeFolder("FSFW/sub");
    const std::string tooLong(300, 'x');
    const char* names[] = {"", "pilots", "PILOTS", "a*b", "a?b", "a/b", "sub\\x", "sub/x", "..", ".", "a:b", tooLong.c_str()};
    const std::set<fs::path> before = Tree();
    Browse("C:\\FSFW", [&](TForm& d) {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            seam.OnModal("NewNameForm", [&](TForm& form) { NameIt(form, QString::fromUtf8(name), "Button1"); });
            seam.Answer("Can't Make the Folder", "Error", MB_OK, IDOK);
            Click(d, "MDButton");
            EXPECT_EQ(Folders(d).Directory(), "C:\\FSFW");
        }
        // Cancel in the name dialog makes nothing and says nothing.
        seam.OnModal("NewNameForm", [](TForm& form) { NameIt(form, QStringLiteral("Fresh"), "Button2"); });
        Click(d, "MDButton");
        Click(d, "CancelButton");
    });
    EXPECT_EQ(Tree(), before);
}

TEST_F(BrowseDialogTest, MakeNewFolderWhereNothingMayBeWrittenIsRefused)
{
    // Even root cannot make folders in /proc/sys, so this holds whoever runs the test.
    prefix.MapDrive('P', "/proc/sys");
    Browse("P:\\", [&](TForm& d) {
        seam.OnModal("NewNameForm", [](TForm& form) { NameIt(form, QStringLiteral("orvik-test"), "Button1"); });
        seam.Answer("Can't Make the Folder", "Error", MB_OK, IDOK);
        Click(d, "MDButton");
        EXPECT_EQ(Folders(d).Directory(), "P:\\");
        Click(d, "CancelButton");
    });
    EXPECT_FALSE(fs::exists("/proc/sys/orvik-test"));
}

// No default button: Enter presses only a button that has the focus.
TEST_F(BrowseDialogTest, EnterPressesOnlyAFocusedButton)
{
    struct Case {
        const char* focus;
        bool closed;
        bool accepted;
    };
    const Case cases[] = {
        {"DriveComboBox1", false, false},
        {"Edit1", false, false},
        {"OkButton", true, true},
        {"CancelButton", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        bool closed = false;
        const std::optional<std::string> chosen = Browse("C:\\FSFW", [&](TForm& d) {
            testsupport::ShowActive(d);
            QWidget& focus = Find<QWidget>(d, c.focus);
            focus.setFocus();
            testsupport::Press(focus, Qt::Key_Return, QStringLiteral("\r"));
            closed = !d.IsOpen();
            if (d.IsOpen())
                Click(d, "CancelButton");
        });
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(chosen.has_value(), c.accepted);
    }
}

} // namespace
