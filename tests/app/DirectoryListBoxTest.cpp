// SPDX-License-Identifier: GPL-2.0-or-later
// The folder list: what it shows, how it moves, and that it stays put when a folder
// cannot be entered.

#include "DialogSeamFixture.h"
#include "platform/Errors.h"
#include "platform/WinPath.h"
#include "platform/ui/TDirectoryListBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QKeyEvent>

#include <filesystem>

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

class DirectoryListBoxTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // .cache is hidden and readme.txt is a file, so neither may be listed. deep lies one level
        // further down and appears only once pilots is entered.
        for (const char* folder : {"FSFW/pilots", "FSFW/Scenery", "FSFW/aircraft", "FSFW/.cache", "FSFW/pilots/deep"})
            prefix.MakeFolder(folder);
        prefix.WriteFile("FSFW/readme.txt", "x");
    }
};

TEST_F(DirectoryListBoxTest, ShowsThePathDownToTheFolderThenItsSubfolders)
{
    TDirectoryListBox list;
    // The path is matched to the disk without regard to case and comes back in canonical form.
    list.SetDirectory("c:\\fsfw");
    EXPECT_EQ(list.Directory(), "C:\\FSFW");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"C:\\", "C:\\"},
        {"FSFW", "C:\\FSFW"},
        {"aircraft", "C:\\FSFW\\aircraft"}, // sorted without regard to case; hidden and files left out
        {"pilots", "C:\\FSFW\\pilots"},
        {"Scenery", "C:\\FSFW\\Scenery"},
    };
    ASSERT_EQ(list.count(), static_cast<int>(expected.size()));
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.item(i)->text().toStdString(), expected[i].first);
        EXPECT_EQ(list.ItemPath(i), expected[i].second);
    }
    // The current row is the folder itself, the last row of the path part; its subfolders follow.
    EXPECT_EQ(list.currentRow(), 1);

    list.SetDirectory("C:\\");
    EXPECT_EQ(list.ItemPath(0), "C:\\");
    EXPECT_EQ(list.ItemPath(1), "C:\\FSFW"); // a root already ends in its separator
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentRow(), 0);
}

// The folders down to the current one show the style's open folder, its subfolders the
// closed one, however late the icons are looked up.
TEST_F(DirectoryListBoxTest, FoldersShowTheStylesFolderIcons)
{
    TDirectoryListBox list;
    list.SetDirectory("C:\\FSFW");
    ASSERT_EQ(list.count(), 5);
    // Icons are compared as 16x16 images, since QIcon has no equality. The open and closed icons
    // must differ or the test could tell nothing.
    auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    const QImage open = image(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    const QImage closed = image(QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon));
    ASSERT_NE(open, closed);
    for (int row = 0; row < list.count(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(image(list.item(row)->icon()), row <= 1 ? open : closed);
    }
}

TEST_F(DirectoryListBoxTest, DoubleClickAndEnterOpenAFolderAndMoveTheProcess)
{
    TDirectoryListBox list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.SetDirectory("C:\\FSFW");

    // Row 3 is pilots in the sorted order: C:\, FSFW, aircraft, pilots, Scenery.
    emit list.itemDoubleClicked(list.item(3)); // pilots
    EXPECT_EQ(list.Directory(), "C:\\FSFW\\pilots");
    EXPECT_EQ(platform::GetCurrentFolder(), "C:\\FSFW\\pilots");
    EXPECT_EQ(list.item(list.count() - 1)->text(), "deep");

    list.setCurrentRow(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &enter);
    EXPECT_EQ(list.Directory(), "C:\\");
    EXPECT_EQ(platform::GetCurrentFolder(), "C:\\");
    // The three changes are the SetDirectory before the double click, the double click and Enter.
    // OnChange was set before the SetDirectory, so that call counts too.
    EXPECT_EQ(changes, 3);
}

TEST_F(DirectoryListBoxTest, AFolderThatCannotBeEnteredLeavesTheListWhereItWas)
{
    TDirectoryListBox list;
    list.SetDirectory("C:\\FSFW");
    const int rows = list.count();
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    // A file, a missing folder, an unmapped drive and a path through a file each throw InOutError.
    // Each leaves the folder, rows and current folder untouched, and OnChange never runs.
    for (const char* folder : {"C:\\FSFW\\readme.txt", "C:\\Nowhere", "Q:", "C:\\FSFW\\readme.txt\\x"}) {
        SCOPED_TRACE(folder);
        EXPECT_THROW(list.SetDirectory(folder), platform::InOutError);
        EXPECT_EQ(list.Directory(), "C:\\FSFW");
        EXPECT_EQ(list.count(), rows);
    }
    EXPECT_EQ(platform::GetCurrentFolder(), "C:\\FSFW");
    EXPECT_EQ(changes, 0);

    // A folder gone since the list was read: the error box, and the list stays.
    fs::remove(prefix.HostPath("FSFW/Scenery"));
    seam.Answer("Cannot enter the folder \"C:\\FSFW\\Scenery\"", ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    // Row 4 is Scenery. A double click catches the error and shows the box, whereas SetDirectory
    // throws to its caller.
    emit list.itemDoubleClicked(list.item(4));
    EXPECT_EQ(list.Directory(), "C:\\FSFW");
}

TEST_F(DirectoryListBoxTest, RereadShowsNewSubfoldersWithoutMoving)
{
    TDirectoryListBox list;
    list.SetDirectory("C:\\FSFW\\pilots");
    prefix.MakeFolder("FSFW/pilots/added");
    list.Reread();
    EXPECT_EQ(list.Directory(), "C:\\FSFW\\pilots");
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.item(3)->text(), "added");
    EXPECT_EQ(list.item(4)->text(), "deep");
}

} // namespace
