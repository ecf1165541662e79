// SPDX-License-Identifier: GPL-2.0-or-later
// The session on a temporary prefix: reading the settings with its first-start path,
// writing them, and the folders of the simulator in use.
#include "session/Session.h"

#include "TempPrefix.h"
#include "platform/Errors.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace session;

namespace {

std::string Dword(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

const Preferences Stored{{"C:\\FSFW", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true};

class SessionTest : public testing::Test {
protected:
    // The values as another writer of the key left them; names and types as the file holds them.
    static void Store(const std::vector<std::pair<std::string, platform::RegValue>>& values)
    {
        platform::RegistryKey::OpenSettingsKey().WriteValues(values);
    }

    static void StoreWindow(int32_t top, int32_t left, int32_t height)
    {
        Store({{"WindowTop", {platform::RegDword, Dword(top)}},
               {"WindowLeft", {platform::RegDword, Dword(left)}},
               {"WindowHeight", {platform::RegDword, Dword(height)}}});
    }

    static void ExpectDefaultFolders(const Session& s)
    {
        EXPECT_EQ(s.GetPreferences().fs95, (SimulatorFolders{"C:\\FSFW", "C:\\FSFW\\Garage"}));
        EXPECT_EQ(s.GetPreferences().fs5, (SimulatorFolders{"C:\\Fltsim5", "C:\\Fltsim5\\garage"}));
    }

    testsupport::TempPrefix prefix;
    Session session;
};

TEST_F(SessionTest, EmptyStoreIsAFirstStartWithTheDefaultFoldersAndCreatesTheKey)
{
    EXPECT_FALSE(session.Load().has_value());
    ExpectDefaultFolders(session);
    EXPECT_TRUE(session.GetPreferences().saveDeletedScenery);
    EXPECT_TRUE(std::filesystem::exists(platform::RegistryKey::SettingsFile())) << "the key is created at start";
}

TEST_F(SessionTest, EveryValueStoredIsReadAndTheNameOfEachIsTheKeys)
{
    StoreWindow(100, 200, 500);
    Store({{"FSFWPath", {platform::RegSz, "D:\\Sim"}},
           {"FSFWGaragePath", {platform::RegSz, "D:\\Sim\\g"}},
           {"FS5Path", {platform::RegSz, "E:\\Old"}},
           {"FS5GaragePath", {platform::RegSz, "E:\\Old\\g"}},
           {"SaveOldList", {platform::RegDword, Dword(0)}}});
    EXPECT_EQ(session.Load(), (WindowPlace{100, 200, 500}));
    EXPECT_EQ(session.GetPreferences(), (Preferences{{"D:\\Sim", "D:\\Sim\\g"}, {"E:\\Old", "E:\\Old\\g"}, false}));
}

TEST_F(SessionTest, WindowTopStoredAsTextIsAFirstStart)
{
    session.StorePreferences({{"D:\\Elsewhere", "D:\\g"}, {"D:\\5", "D:\\5\\g"}, true});
    StoreWindow(120, 366, 547);
    Store({{"WindowTop", {platform::RegSz, "120"}}});
    Session fresh;
    EXPECT_FALSE(fresh.Load().has_value());
    ExpectDefaultFolders(fresh);
}

TEST_F(SessionTest, MissingFolderReadsAsEmptyWithoutAFirstStart)
{
    StoreWindow(100, 200, 500);
    Store({{"FSFWGaragePath", {platform::RegSz, "C:\\G"}},
           {"FS5Path", {platform::RegSz, "C:\\F5"}},
           {"FS5GaragePath", {platform::RegSz, "C:\\F5\\g"}},
           {"SaveOldList", {platform::RegDword, Dword(5)}}});
    ASSERT_TRUE(session.Load().has_value());
    session.Select(Simulator::Fs95);
    EXPECT_EQ(session.SimFolder(), "");
    EXPECT_EQ(session.SceneryLibrary(), "\\scenery\\world.vis");
    EXPECT_EQ(session.GarageFolder(), "C:\\G");
    EXPECT_TRUE(session.GetPreferences().saveDeletedScenery) << "any non-zero value means on";
}

// The option is read last, so a first start leaves it as the last settings had it.
TEST_F(SessionTest, FirstStartKeepsTheOptionAndReplacesWhatWasRead)
{
    session.StorePreferences({{"D:\\Sim", "D:\\g"}, {"D:\\5", "D:\\5\\g"}, false});
    ASSERT_FALSE(session.Load().has_value()) << "no window place stored yet";
    ExpectDefaultFolders(session);
    EXPECT_FALSE(session.GetPreferences().saveDeletedScenery);
}

// What the Preference dialog stores is enough for what works without the window, while
// the window itself still takes its first-start path until it has stored its place.
TEST_F(SessionTest, PreferencesAloneAreReadWithoutTheWindowPlace)
{
    EXPECT_FALSE(session.LoadPreferences()) << "nothing stored yet";
    ExpectDefaultFolders(session);
    EXPECT_FALSE(std::filesystem::exists(platform::RegistryKey::SettingsFile())) << "reading creates nothing";

    session.StorePreferences(Stored);
    Session command;
    EXPECT_TRUE(command.LoadPreferences());
    EXPECT_EQ(command.GetPreferences(), Stored);
    Session window;
    EXPECT_FALSE(window.Load().has_value());
}

TEST_F(SessionTest, DamagedSettingsFileIsAFirstStart)
{
    const auto file = platform::RegistryKey::SettingsFile();
    std::filesystem::create_directories(file.parent_path());
    std::string damaged = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\n\"WindowTop\"=dword:zz\n";
    damaged += "\x01\x02garbage \"FSFWPath\"=\"unterminated";
    std::ofstream(file, std::ios::binary) << damaged;
    EXPECT_FALSE(session.Load().has_value());
    ExpectDefaultFolders(session);
}

TEST_F(SessionTest, StoredWindowPlaceAndPreferencesAreTheNextStartsAndKeepTheOtherValues)
{
    Store({{"Other", {platform::RegSz, "kept"}}});
    session.StorePreferences(Stored);
    session.StoreWindowPlace({40, 30, 450});
    Session next;
    EXPECT_EQ(next.Load(), (WindowPlace{40, 30, 450}));
    EXPECT_EQ(next.GetPreferences(), Stored);
    EXPECT_EQ(platform::RegistryKey::OpenSettingsKey().ReadString("Other"), "kept");

    // Each later write leaves the other's values alone.
    next.StoreWindowPlace({1, 2, 3});
    next.StorePreferences({{"C:\\A", "C:\\A\\g"}, {"C:\\B", "C:\\B\\g"}, false});
    Session third;
    EXPECT_EQ(third.Load(), (WindowPlace{1, 2, 3}));
    EXPECT_EQ(third.GetPreferences(), (Preferences{{"C:\\A", "C:\\A\\g"}, {"C:\\B", "C:\\B\\g"}, false}));
}

TEST_F(SessionTest, PreferencesThatCannotBeWrittenChangeNothing)
{
    session.StorePreferences(Stored);
    // A file where the settings folder should be: nothing can be written, whatever
    // the permissions.
    std::filesystem::remove_all(platform::RegistryKey::SettingsFile().parent_path());
    std::ofstream(platform::RegistryKey::SettingsFile().parent_path()) << "in the way";
    EXPECT_THROW(session.StorePreferences({{"C:\\Other", ""}, {"", ""}, false}), platform::RegistryError);
    EXPECT_EQ(session.GetPreferences(), Stored);
    session.StoreWindowPlace({1, 2, 3}); // ignored
}

TEST_F(SessionTest, FoldersOfTheSimulatorInUseFollowSelectOnly)
{
    session.StorePreferences(Stored);
    session.Select(Simulator::Fs5);
    EXPECT_EQ(session.Selected(), Simulator::Fs5);
    EXPECT_EQ(session.SimFolder(), "C:\\Fltsim5");
    EXPECT_EQ(session.GarageFolder(), "C:\\Fltsim5\\garage");
    EXPECT_EQ(session.PilotsFolder(), "C:\\Fltsim5\\pilots");
    EXPECT_EQ(session.TextureFolder(), "C:\\Fltsim5\\texture");
    EXPECT_EQ(session.SceneryFolder(), "C:\\Fltsim5\\scenery");
    EXPECT_EQ(session.PanelsFolder(), "C:\\Fltsim5\\panels");
    EXPECT_EQ(session.SceneryLibrary(), "C:\\Fltsim5\\scenery\\world.vis");

    // New preferences reach the simulator in use at its next choice, not before.
    session.StorePreferences({{"C:\\Changed", "C:\\Changed\\g"}, {"D:\\Five", "D:\\Five\\g"}, true});
    EXPECT_EQ(session.SimFolder(), "C:\\Fltsim5");
    session.Select(Simulator::Fs95);
    EXPECT_EQ(session.SimFolder(), "C:\\Changed");
    EXPECT_EQ(session.GarageFolder(), "C:\\Changed\\g");
}

TEST(WindowPlaceTest, StoredPlaceIsKeptOnTheWorkArea)
{
    struct Case {
        int workWidth, workHeight;
        WindowPlace stored, shown;
    };
    const Case cases[] = {
        {1024, 768, {2000, -40, 400}, {0, -40, 400}}, // below the screen; off the left edge kept
        {1024, 738, {740, 10, 400}, {0, 10, 400}},    // compared with the height, 738
        {1024, 738, {737, 10, 900}, {737, 10, 900}},  // the height is not limited
        {1024, 768, {10, 1024, 400}, {10, 0, 400}},   // left at the width
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepOnWorkArea(c.stored, c.workWidth, c.workHeight), c.shown) << c.stored.top << "," << c.stored.left;
}

} // namespace
