// SPDX-License-Identifier: GPL-2.0-or-later
// The set files beside the settings: saved and read back, listed, renamed without
// replacing another, and a damaged file reported and never written over.
#include "IoFaultInjector.h"
#include "TempPrefix.h"
#include "platform/Registry.h"
#include "sets/SetStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace sets;

namespace {

// The file is read as raw bytes so that comparisons see it exactly as it is. A file that cannot be
// opened reads as an empty string.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SetStoreTest : public testing::Test {
protected:
    testsupport::TempPrefix prefix;
    // The store is for the simulator "FSFW", under the fixture's temporary prefix.
    SetStore store{SetStore::FolderFor("FSFW")};
    const AddonSet airliners{{"B737.AIR", "b747.air"}, {"hnd.stn"}, {{"Scenery\\Haneda", "Haneda"}}};
};

TEST_F(SetStoreTest, LivesBesideTheSettingsOneFolderPerSimulator)
{
    EXPECT_EQ(store.Folder(), platform::RegistryKey::SettingsFile().parent_path() / "sets" / "FSFW");
    EXPECT_NE(SetStore::FolderFor("FS5"), store.Folder());
    // Listing a folder that does not exist yet gives no names rather than an error.
    EXPECT_TRUE(store.Names().empty()); // no folder yet
}

TEST_F(SetStoreTest, SavedSetReadsBackAndIsListedByName)
{
    ASSERT_TRUE(store.Save("Airliners", airliners).Ok());
    // An empty set saves too. Names come back sorted, so "1930s" is listed before "Airliners".
    ASSERT_TRUE(store.Save("1930s", {}).Ok());
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"1930s", "Airliners"}));
    const LoadedSet loaded = store.Load("Airliners");
    ASSERT_TRUE(loaded.result.Ok()) << messages::English(loaded.result.message);
    EXPECT_EQ(loaded.set, airliners);
    EXPECT_EQ(store.Load("Japan").result.status, StoreStatus::Missing);
}

TEST_F(SetStoreTest, DamagedFileIsReportedAndNeverWrittenOver)
{
    ASSERT_TRUE(store.Save("Japan", airliners).Ok());
    const std::string damaged = "aircraft\tzero.air\nscenry\tTypo\tTitle\n";
    // The file is written directly, past Save, so that its bytes are exactly the damaged text.
    std::ofstream(store.FileOf("Japan"), std::ios::binary) << damaged;

    const LoadedSet loaded = store.Load("Japan");
    EXPECT_EQ(loaded.result.status, StoreStatus::Damaged);
    EXPECT_NE(messages::English(loaded.result.message).find(store.FileOf("Japan").string()), std::string::npos);
    EXPECT_NE(messages::English(loaded.result.message).find("line 2"), std::string::npos) << messages::English(loaded.result.message);

    // Save refuses to replace a file that does not load, and the bytes stay as they were.
    EXPECT_EQ(store.Save("Japan", airliners).status, StoreStatus::Damaged);
    EXPECT_EQ(Read(store.FileOf("Japan")), damaged);
}

TEST_F(SetStoreTest, RenameNeverReplacesAnotherSet)
{
    ASSERT_TRUE(store.Save("A", airliners).Ok());
    ASSERT_TRUE(store.Save("B", {}).Ok());
    // Renaming onto an existing name answers Exists and leaves B's contents alone.
    EXPECT_EQ(store.Rename("A", "B").status, StoreStatus::Exists);
    EXPECT_EQ(store.Load("B").set, AddonSet{});
    ASSERT_TRUE(store.Rename("A", "C").Ok());
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(store.Load("C").set, airliners);
    // After A has become C, A is missing, just as B is once it has been removed.
    EXPECT_EQ(store.Rename("A", "D").status, StoreStatus::Missing);
    ASSERT_TRUE(store.Remove("B").Ok());
    EXPECT_EQ(store.Remove("B").status, StoreStatus::Missing);
    EXPECT_EQ(store.Names(), std::vector<std::string>{"C"});
}

TEST_F(SetStoreTest, ASaveThatFailsIsReportedAndKeepsTheSetAsItWas)
{
    ASSERT_TRUE(store.Save("Japan", airliners).Ok());
    const std::string before = Read(store.FileOf("Japan"));
    // Each kind of call fails on its first use during one Save. The save must report the file,
    // keep the old bytes and leave exactly one entry in the folder, so no partial file remains.
    for (const platform::IoCall call :
         {platform::IoCall::Open, platform::IoCall::Write, platform::IoCall::Sync, platform::IoCall::Rename}) {
        SCOPED_TRACE(testsupport::CallName(call));
        {
            testsupport::IoFaultInjector fault(call, 1);
            const StoreResult result = store.Save("Japan", {});
            EXPECT_FALSE(result.Ok());
            EXPECT_NE(messages::English(result.message).find(store.FileOf("Japan").string()), std::string::npos) << messages::English(result.message);
        }
        EXPECT_EQ(Read(store.FileOf("Japan")), before);
        EXPECT_EQ(store.Names(), std::vector<std::string>{"Japan"});
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.Folder()), {}), 1);
    }
    // Once the injector is gone, the same Save succeeds.
    ASSERT_TRUE(store.Save("Japan", {}).Ok());
    EXPECT_EQ(store.Load("Japan").set, AddonSet{});
}

TEST_F(SetStoreTest, NamesThatAreNoPlainFileNameAreRefused)
{
    for (const char* name : {"", ".hidden", "../up", "a/b", "a\\b", " lead", "trail ", "tab\there"}) {
        EXPECT_FALSE(ValidSetName(name)) << name;
        EXPECT_EQ(store.Save(name, {}).status, StoreStatus::BadName) << name;
    }
    // Inner spaces, parentheses and non-ASCII bytes are all accepted.
    EXPECT_TRUE(ValidSetName("Japan 1990s (\xE6\x97\xA5\xE6\x9C\xAC)"));
    EXPECT_TRUE(store.Names().empty());
}

} // namespace
