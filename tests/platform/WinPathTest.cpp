// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/WinPath.h"

#include "TempPrefix.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;
using namespace std::string_view_literals;

namespace {

class WinPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // both.txt and BOTH.TXT differ only in case, which the host allows, so a lookup that
        // ignores case has two candidates.
        prefix.WriteFile("FSFW/Pilots/Cessna.air", "x");
        prefix.WriteFile("FSFW/both.txt", "lower");
        prefix.WriteFile("FSFW/BOTH.TXT", "upper");
        prefix.WriteFile("FSFW/表.air", "x");
        fs::create_directories(prefix.Root() / "drive_d" / "Scenery");
        // Drive d is linked to a real folder; drive e is linked to a target that does not exist.
        prefix.MapDrive('d', prefix.Root() / "drive_d");
        prefix.MapDrive('e', "/nonexistent-orvik-drive");
    }

    // weakly_canonical resolves links in the temporary prefix and also works for names not yet
    // made.
    fs::path C(const char* relative) const { return fs::weakly_canonical(prefix.HostPath(relative)); }
    fs::path D() const { return fs::weakly_canonical(prefix.Root() / "drive_d"); }

    testsupport::TempPrefix prefix;
};

TEST_F(WinPathTest, ResolvesWindowsTexts)
{
    // Relative texts and "C:" in the table below are taken against this folder.
    ASSERT_TRUE(SetCurrentFolder("C:\\FSFW"));
    const struct {
        std::string_view text;
        std::optional<fs::path> host;
    } cases[] = {
        {"C:\\FSFW\\Pilots\\Cessna.air", C("FSFW/Pilots/Cessna.air")},
        {"c:/fsfw/PILOTS/cessna.AIR", C("FSFW/Pilots/Cessna.air")},      // any case, either separator
        {"C:\\FSFW\\pilots\\New File.air", C("FSFW/Pilots/New File.air")}, // a name yet to be made
        {"C:\\FSFW\\both.txt", C("FSFW/both.txt")},                       // the exact name wins
        {"C:\\FSFW\\Both.txt", C("FSFW/both.txt")},
        {"C:\\FSFW\\\x95\x5c.air", C("FSFW/表.air")},                     // trail byte "\" is no separator
        {"C:\\FSFW\\..\\FSFW\\.\\Pilots", C("FSFW/Pilots")},
        {"C:\\..\\..\\FSFW", C("FSFW")},                                  // ".." stops at the root
        {"C:\\\\FSFW\\\\", C("FSFW")},
        {"\\FSFW\\Pilots", C("FSFW/Pilots")},                             // root of the current drive
        {"C:", C("FSFW")},                                                // drive C's current folder
        {"C:pilots", C("FSFW/Pilots")},
        {"Pilots\\Cessna.air", C("FSFW/Pilots/Cessna.air")},
        {"", C("FSFW")},
        {"D:", D()},                                                      // not the current drive: its root
        {"d:scenery", D() / "Scenery"},
        {"Z:\\tmp", fs::path("/tmp")},                                    // Z: is the host root
        {"/tmp", fs::path("/tmp")},
        {"Q:\\FSFW", std::nullopt},                                       // unmapped drive
        {"E:\\FSFW", std::nullopt},                                       // link leads nowhere
        {"C:\\FSFW\\bad\x81", std::nullopt},                              // no valid name
        {"C:\\FSFW\\both.txt\0.air"sv, std::nullopt},                       // a zero byte cuts nothing short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResolvePath(c.text), c.host);
    }
}

// A drive's folder is remembered between calls; a link that is made, changed or
// leads to a renamed folder must still count at once.
TEST_F(WinPathTest, DriveLinksThatChangeWhileRunning)
{
    // The link MapDrive makes for drive d; it is removed below before each remapping.
    const fs::path link = prefix.Root() / "dosdevices" / "d:";
    EXPECT_EQ(ResolvePath("D:\\Scenery"), D() / "Scenery");
    // Unmapped now; mapping it next must take effect at once.
    EXPECT_EQ(ResolvePath("G:\\Pilots"), std::nullopt);

    prefix.MapDrive('g', prefix.HostPath("FSFW"));
    EXPECT_EQ(ResolvePath("G:\\Pilots"), C("FSFW/Pilots"));

    fs::remove(link);
    prefix.MapDrive('d', prefix.HostPath("FSFW"));
    EXPECT_EQ(ResolvePath("D:\\Pilots\\Cessna.air"), C("FSFW/Pilots/Cessna.air"));

    // Renaming the folder behind D and relinking checks that a remembered folder for D is not
    // reused.
    fs::rename(prefix.HostPath("FSFW"), prefix.HostPath("Renamed"));
    fs::remove(link);
    prefix.MapDrive('d', prefix.HostPath("Renamed"));
    EXPECT_EQ(ResolvePath("D:\\Pilots\\Cessna.air"), C("Renamed/Pilots/Cessna.air"));
    // Host-to-Windows mapping uses the new link too. D's root lies deeper than drive C's, so D is
    // chosen.
    EXPECT_EQ(ToWinPath(prefix.HostPath("Renamed/Pilots")), "D:\\Pilots");

    fs::remove(link);
    EXPECT_EQ(ResolvePath("D:\\Pilots"), std::nullopt);
}

TEST_F(WinPathTest, ExactHostPathTakesNamesAsTyped)
{
    // Unlike ResolvePath, names are not matched against the disk: the case as typed is kept, while
    // "." and ".." are still folded.
    EXPECT_EQ(ExactHostPath("c:\\fsfw\\PILOTS\\..\\.\\both.TXT"), C("fsfw/both.TXT"));
    EXPECT_EQ(ExactHostPath("C:\\..\\FSFW"), C("FSFW"));
    EXPECT_EQ(ExactHostPath("Q:\\FSFW"), std::nullopt);
}

TEST_F(WinPathTest, MapsHostPathsBackToDrives)
{
    // F's root lies inside drive C, so paths below it map to F, the longer root.
    prefix.MapDrive('f', prefix.HostPath("FSFW/Pilots"));
    EXPECT_EQ(ToWinPath(prefix.HostPath("FSFW")), "C:\\FSFW");
    EXPECT_EQ(ToWinPath(prefix.DriveC()), "C:\\");
    EXPECT_EQ(ToWinPath(prefix.HostPath("FSFW/表.air")), "C:\\FSFW\\\x95\x5c.air");
    EXPECT_EQ(ToWinPath(prefix.HostPath("FSFW/Pilots/Cessna.air")), "F:\\Cessna.air"); // the longest root
    // A path through the drive link itself maps back to that drive.
    EXPECT_EQ(ToWinPath(prefix.Root() / "dosdevices" / "d:" / "Scenery"), "D:\\Scenery");
    // Anything outside every drive root falls to Z:, the host root.
    EXPECT_EQ(ToWinPath("/etc"), "Z:\\etc");
    EXPECT_EQ(ToWinPath("/"), "Z:\\");
    EXPECT_TRUE(IsDriveRoot(prefix.DriveC()));
    EXPECT_TRUE(IsDriveRoot("/"));
    EXPECT_FALSE(IsDriveRoot(prefix.HostPath("FSFW")));
}

TEST_F(WinPathTest, CurrentFolder)
{
    // Starts at the root of C.
    EXPECT_EQ(GetCurrentFolder(), "C:\\");
    // Stored with the case found on disk, and the process working folder follows.
    EXPECT_TRUE(SetCurrentFolder("c:\\fsfw\\pilots"));
    EXPECT_EQ(GetCurrentFolder(), "C:\\FSFW\\Pilots");
    EXPECT_EQ(fs::current_path(), C("FSFW/Pilots"));
    // A missing folder, a file and an unmapped drive are refused, and the current folder stays as
    // it was.
    EXPECT_FALSE(SetCurrentFolder("C:\\FSFW\\Missing"));
    EXPECT_FALSE(SetCurrentFolder("C:\\FSFW\\Pilots\\Cessna.air"));
    EXPECT_FALSE(SetCurrentFolder("Q:\\"));
    EXPECT_EQ(GetCurrentFolder(), "C:\\FSFW\\Pilots");
}

TEST(WinPath, PrefixComesFromTheEnvironment)
{
    testsupport::TempPrefix prefix;
    // TempPrefix sets WINEPREFIX to its root.
    EXPECT_EQ(WinePrefix(), prefix.Root());
    unsetenv("WINEPREFIX");
    // Without WINEPREFIX, the prefix is .wine below HOME.
    EXPECT_EQ(WinePrefix(), prefix.Root() / ".wine"); // HOME is the prefix folder here
}

TEST(WinPath, HostNamesThatCodePage932CannotCarryBack)
{
    // A name is given only if it converts to the program's code page and back to the same text; a
    // name that would change on the way back is refused.
    EXPECT_EQ(HostNameToProgram("表.air"), std::optional<std::string>("\x95\x5c.air"));
    EXPECT_FALSE(HostNameToProgram("¥.stn"));   // would come back as "\.stn"
    EXPECT_FALSE(HostNameToProgram("€.stn"));
    EXPECT_FALSE(HostNameToProgram("\xff.stn")); // no UTF-8
    EXPECT_EQ(ProgramNameToHost("\x95\x5c.air"), std::optional<std::string>("表.air"));
    // A program name that does not convert gives nullopt.
    EXPECT_FALSE(ProgramNameToHost("\x81"));
}

TEST(WinPath, SplitsTextsLikeTheWindowsRuntime)
{
    const struct {
        const char* path;
        const char* name;
        const char* ext;
        const char* dir;
    } cases[] = {
        {"C:\\a\\b.air", "b.air", ".air", "C:\\a"},
        {"C:\\b.air", "b.air", ".air", "C:\\"},
        {"\\b.air", "b.air", ".air", "\\"},
        {"C:b.air", "b.air", ".air", "C:"},
        {"b", "b", "", ""},
        {"C:\\a.b\\c", "c", "", "C:\\a.b"},
        {"C:/a/b.tar.lzh", "b.tar.lzh", ".lzh", "C:/a"},
        {"C:\\a\\\x95\x5c", "\x95\x5c", "", "C:\\a"},        // trail byte "\" ends no folder
        {"\x95\x5c.air", "\x95\x5c.air", ".air", ""},
        {"C:\\a\\", "", "", "C:\\a"},
    };
    // The extension starts at the last dot after the last separator, so a dot in a folder name
    // does not count. The folder keeps its trailing separator only for a root such as "C:\" or
    // "\".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFileExt(c.path), c.ext);
        EXPECT_EQ(ExtractFileDir(c.path), c.dir);
    }
    // ChangeFileExt replaces only the last extension, appends one where there is none, and drops
    // it when given an empty one.
    EXPECT_EQ(ChangeFileExt("C:\\a\\w.vis", ".bk$"), "C:\\a\\w.bk$");
    EXPECT_EQ(ChangeFileExt("C:\\a.b\\w", ".vis"), "C:\\a.b\\w.vis");
    EXPECT_EQ(ChangeFileExt("C:\\a\\w.x.vis", ""), "C:\\a\\w.x");
}

} // namespace
