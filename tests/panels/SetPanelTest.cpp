// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/SetPanelResult.h"
#include "aircraft/TAircraft.h"

#include "platform/Errors.h"
#include "TempPrefix.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using aircraft::TAircraft;

namespace {

constexpr int32_t kPanelOffset = 57; // where c182.air holds its panel character

// With a true third argument, Load reads the aircraft from the garage folder rather than from the
// pilots folder.
const aircraft::AircraftFolders Folders{"C:\\FSFW\\pilots", "C:\\FSFW\\texture", "C:\\FSFW\\garage"};

class SetPanelTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
    std::string original;
    TAircraft plane;

    void SetUp() override
    {
        original = paneltests::Data("c182.air");
        // Pins the fixture's size, so offset 57 lies inside the file.
        ASSERT_EQ(original.size(), 73u);
        prefix.WriteFile("FSFW/pilots/C182.AIR", original);
        prefix.MakeFolder("FSFW/garage");
        plane.Load("C182.AIR", Folders, false);
        // Every test starts from this state: the panel record found at offset 57, holding '0'.
        ASSERT_EQ(plane.PanelOffset, kPanelOffset);
        ASSERT_EQ(plane.PanelChar, '0');
    }

    std::string OnDisk() const { return prefix.ReadFile("FSFW/pilots/C182.AIR"); }
};

TEST_F(SetPanelTest, WritesTheOneByteAtPanelOffsetAndNothingElse)
{
    EXPECT_EQ(plane.SetPanel('>'), aircraft::SetPanelResult::Ok);
    std::string expected = original;
    // 62 is the byte value of '>'.
    expected[kPanelOffset] = 62;
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(plane.PanelChar, '>');

    // The aircraft's record follows the file, so a second change is accepted too.
    EXPECT_EQ(plane.SetPanel('2'), aircraft::SetPanelResult::Ok);
    expected[kPanelOffset] = '2';
    EXPECT_EQ(OnDisk(), expected);
}

TEST_F(SetPanelTest, SleepingAircraftIsWrittenInTheGarage)
{
    prefix.WriteFile("FSFW/garage/C182.AIR", original);
    TAircraft sleeper;
    // Loaded from the garage, so SetPanel writes the garage copy and leaves the pilots copy as it
    // was.
    sleeper.Load("C182.AIR", Folders, true);
    EXPECT_EQ(sleeper.SetPanel('A'), aircraft::SetPanelResult::Ok);
    EXPECT_EQ(prefix.ReadFile("FSFW/garage/C182.AIR")[kPanelOffset], 'A');
    EXPECT_EQ(OnDisk(), original);
}

TEST_F(SetPanelTest, FileChangedOnDiskIsLeftAlone)
{
    struct Change {
        const char* label;
        std::string content;
    };
    // Each change makes the file on disk differ from what Load read.
    std::string otherChar = original;
    otherChar[kPanelOffset] = '5';
    std::string moved = original;
    moved.insert(8, "xx");
    moved[4] = 15; // the title record grew by two bytes, so the panel record moved
    const Change changes[] = {
        {"another panel character", otherChar},
        {"the panel record moved", moved},
        {"no panel record any more", original.substr(0, 49)},
        {"now an FS 5.1 file", std::string(5000, '\0')},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        prefix.WriteFile("FSFW/pilots/C182.AIR", c.content);
        // Each changed file is answered with FileChanged and left byte for byte, and the in-memory
        // PanelChar keeps '0'.
        EXPECT_EQ(plane.SetPanel('>'), aircraft::SetPanelResult::FileChanged);
        EXPECT_EQ(OnDisk(), c.content);
        EXPECT_EQ(plane.PanelChar, '0');
    }
}

TEST_F(SetPanelTest, NoPanelByteWritesNothing)
{
    // Copies of the loaded plane, so each differs from it in one field only.
    TAircraft noPanel = plane;
    noPanel.PanelChar = 0;
    TAircraft fs5 = plane;
    fs5.IsFS5 = true;
    EXPECT_EQ(noPanel.SetPanel('>'), aircraft::SetPanelResult::NoPanelByte);
    EXPECT_EQ(fs5.SetPanel('>'), aircraft::SetPanelResult::NoPanelByte);
    EXPECT_EQ(OnDisk(), original);
}

TEST_F(SetPanelTest, FileThatCannotBeWrittenIsReportedByName)
{
    // Owner and group get read permission only, so writing the file should fail.
    fs::permissions(prefix.HostPath("FSFW/pilots/C182.AIR"), fs::perms::owner_read | fs::perms::group_read);
    try {
        plane.SetPanel('>');
        FAIL() << "a read-only file was written";
    } catch (const platform::PlatformError& e) {
        // The error message has to name the file.
        EXPECT_NE(std::string(e.what()).find("C182.AIR"), std::string::npos) << e.what();
    }
    EXPECT_EQ(OnDisk(), original);
    EXPECT_EQ(plane.PanelChar, '0');

    fs::remove(prefix.HostPath("FSFW/pilots/C182.AIR"));
    // A missing file is reported as FileOpenError and is not created.
    EXPECT_THROW(plane.SetPanel('>'), platform::FileOpenError);
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/C182.AIR"));
    EXPECT_EQ(plane.PanelChar, '0');
}

} // namespace
