// SPDX-License-Identifier: GPL-2.0-or-later
// The drive box: which drives of the prefix it lists, and when its change event runs.

#include "TempPrefix.h"
#include "platform/Errors.h"
#include "platform/ui/TDriveComboBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::ui::TDriveComboBox;
namespace fs = std::filesystem;

namespace {

class DriveComboBoxTest : public ::testing::Test {
protected:
    QStringList Items(const TDriveComboBox& box) const
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    QString Root(const char* name) const { return QString::fromStdString((prefix.Root() / name).string()); }

    testsupport::TempPrefix prefix;
};

TEST_F(DriveComboBoxTest, ListsTheLetteredDrivesOfThePrefixAndTheHostRoot)
{
    fs::create_directories(prefix.Root() / "disk-d");
    prefix.MapDrive('D', prefix.Root() / "disk-d");
    prefix.MapDrive('E', prefix.Root() / "no-disk");
    // Raw devices and ports live beside the drives and are no drives.
    fs::create_symlink("/dev/null", prefix.Root() / "dosdevices" / "d::");
    fs::create_symlink("/dev/null", prefix.Root() / "dosdevices" / "com1");
    const TDriveComboBox box;
    EXPECT_EQ(Items(box), QStringList({"c: [" + Root("drive_c") + "]", "d: [" + Root("disk-d") + "]",
                                       "e: [not available]", "z: [/]"}));
}

TEST_F(DriveComboBoxTest, ADriveZOfThePrefixReplacesTheHostRoot)
{
    fs::create_directories(prefix.Root() / "zed");
    prefix.MapDrive('Z', prefix.Root() / "zed");
    const TDriveComboBox box;
    EXPECT_EQ(Items(box), QStringList({"c: [" + Root("drive_c") + "]", "z: [" + Root("zed") + "]"}));
}

TEST_F(DriveComboBoxTest, ChangeRunsOnlyWhenTheDriveChanges)
{
    TDriveComboBox box;
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetDrive('c');
    box.SetDrive('C');
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.Drive(), 'C');
    EXPECT_EQ(box.currentText().left(2), "c:");

    // A drive mapped since the list was read is found when it is set.
    fs::create_directories(prefix.Root() / "disk-d");
    prefix.MapDrive('D', prefix.Root() / "disk-d");
    box.SetDrive('d');
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.currentText().left(2), "d:");
}

TEST_F(DriveComboBoxTest, AnErrorOfTheChangeReachesTheCallerAndTheDriveStays)
{
    TDriveComboBox box;
    box.SetDrive('C');
    box.OnChange = [] { throw platform::InOutError("no disk"); };
    EXPECT_THROW(box.SetDrive('Q'), platform::InOutError);
    EXPECT_EQ(box.Drive(), 'Q');
    // Not listed, so not shown: setting it again runs the change again.
    EXPECT_THROW(box.SetDrive('Q'), platform::InOutError);
}

} // namespace
