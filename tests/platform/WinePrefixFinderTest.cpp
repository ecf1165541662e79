// SPDX-License-Identifier: GPL-2.0-or-later
// Finding the prefixes that hold a simulator, on a temporary home folder with fake
// prefixes in each place launchers keep them.

#include "platform/WinePrefixFinder.h"

#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

class WinePrefixFinderTest : public ::testing::Test {
protected:
    fs::path Home() const { return home.Root(); }

    // Makes the folders below the home folder ("Games/fs/drive_c/FSFW/pilots").
    fs::path Folder(const std::string& relative) const
    {
        const fs::path path = Home() / relative;
        fs::create_directories(path);
        return path;
    }

    // A prefix below the home folder with the given folders in its drive_c.
    fs::path Prefix(const std::string& relative, const std::vector<std::string>& inDriveC) const
    {
        const fs::path prefix = Folder(relative);
        fs::create_directories(prefix / "drive_c");
        for (const std::string& folder : inDriveC)
            fs::create_directories(prefix / "drive_c" / folder);
        return prefix;
    }

    std::vector<fs::path> FoundPaths() const
    {
        std::vector<fs::path> paths;
        for (const FoundPrefix& found : FindSimulatorPrefixes(Home()))
            paths.push_back(found.prefix);
        return paths;
    }

    testsupport::TempPrefix home; // the temporary home folder; HOME points here
};

struct InstallationCase {
    const char* what;
    std::vector<std::string> folders; // below drive_c
    bool fs95;
    bool fs5;
};

TEST_F(WinePrefixFinderTest, AnInstallationIsTheDefaultFolderWithItsPilotsFolder)
{
    const InstallationCase cases[] = {
        {"FS95 as installed", {"FSFW/pilots", "FSFW/scenery"}, true, false},
        {"FS 5.1 as installed", {"Fltsim5/pilots"}, false, true},
        {"both", {"FSFW/pilots", "Fltsim5/pilots"}, true, true},
        {"names in another case", {"fsfw/PILOTS", "FLTSIM5/Pilots"}, true, true},
        {"an empty FSFW left behind", {"FSFW"}, false, false},
        {"pilots without its simulator folder", {"pilots"}, false, false},
        {"FSFW below another folder", {"Games/FSFW/pilots"}, false, false},
        {"a similar name", {"FSFW2/pilots", "Fltsim51/pilots"}, false, false},
        {"nothing", {}, false, false},
    };
    int n = 0;
    for (const InstallationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path prefix = Prefix("case" + std::to_string(n++), c.folders);
        const SimulatorsFound found = SimulatorsInPrefix(prefix);
        EXPECT_EQ(found.fs95, c.fs95);
        EXPECT_EQ(found.fs5, c.fs5);
    }
}

TEST_F(WinePrefixFinderTest, PilotsAsAFileOrNoDriveCIsNoInstallation)
{
    const fs::path filePilots = Prefix("file", {"FSFW"});
    std::ofstream(filePilots / "drive_c" / "FSFW" / "pilots") << "not a folder";
    EXPECT_FALSE(SimulatorsInPrefix(filePilots).Any());

    const fs::path noDriveC = Folder("nodrive/FSFW/pilots").parent_path().parent_path();
    EXPECT_FALSE(SimulatorsInPrefix(noDriveC).Any());
    EXPECT_FALSE(SimulatorsInPrefix(Home() / "missing").Any());
}

TEST_F(WinePrefixFinderTest, FindsAPrefixInEachPlaceInPlaceOrder)
{
    // Created in an order unlike the expected one, so the order found is the rule's.
    const fs::path games = Prefix("Games/flightsim", {"FSFW/pilots"});
    const fs::path flatpak = Prefix(".var/app/com.usebottles.bottles/data/bottles/bottles/FS5", {"Fltsim5/pilots"});
    const fs::path bottles = Prefix(".local/share/bottles/bottles/fs95", {"FSFW/pilots"});
    const fs::path playOnLinux = Prefix(".PlayOnLinux/wineprefix/FS95", {"fsfw/pilots"});
    const fs::path winetricks = Prefix(".local/share/wineprefixes/fs", {"FSFW/pilots", "Fltsim5/pilots"});
    const fs::path wine32 = Prefix(".wine32", {"FSFW/pilots"});
    const fs::path wineFs = Prefix(".wine-fs", {"Fltsim5/pilots"});

    // In every place, a prefix without a simulator and a folder that is no prefix.
    for (const char* place : {".wine", ".winebase", ".local/share/wineprefixes/other", ".PlayOnLinux/wineprefix/other",
                              ".local/share/bottles/bottles/other",
                              ".var/app/com.usebottles.bottles/data/bottles/bottles/other", "Games/other"})
        Prefix(place, {"Program Files"});
    Folder("Games/notes/FSFW/pilots");
    // Not a place: a prefix elsewhere in the home folder is not searched.
    Prefix("elsewhere/prefix", {"FSFW/pilots"});

    const std::vector<fs::path> expected = {wineFs, wine32, winetricks, playOnLinux, bottles, flatpak, games};
    EXPECT_EQ(FoundPaths(), expected);

    const std::vector<FoundPrefix> found = FindSimulatorPrefixes(Home());
    ASSERT_EQ(found.size(), expected.size());
    EXPECT_TRUE(found[2].simulators.fs95 && found[2].simulators.fs5);
    EXPECT_TRUE(found[5].simulators.fs5 && !found[5].simulators.fs95);
}

TEST_F(WinePrefixFinderTest, APrefixReachedTwiceIsListedOnceWhereFirstMet)
{
    const fs::path bottle = Prefix(".local/share/bottles/bottles/fs95", {"FSFW/pilots"});
    fs::create_directory_symlink(bottle, Home() / ".wine-fs95");
    fs::create_directories(Home() / "Games");
    fs::create_directory_symlink(bottle, Home() / "Games" / "fs95");

    EXPECT_EQ(FoundPaths(), std::vector<fs::path>{Home() / ".wine-fs95"});
}

TEST_F(WinePrefixFinderTest, MissingPlacesBrokenLinksAndLoopsFindNothing)
{
    EXPECT_TRUE(FindSimulatorPrefixes(Home()).empty());
    EXPECT_TRUE(FindSimulatorPrefixes(Home() / "no-such-home").empty());

    // A broken link and a link loop among the candidates are passed over.
    fs::create_directories(Home() / "Games");
    fs::create_directory_symlink(Home() / "nowhere", Home() / "Games" / "broken");
    fs::create_directory_symlink(Home() / "Games" / "loop", Home() / "Games" / "loop");
    const fs::path found = Prefix("Games/real", {"FSFW/pilots"});
    EXPECT_EQ(FoundPaths(), std::vector<fs::path>{found});
}

} // namespace
