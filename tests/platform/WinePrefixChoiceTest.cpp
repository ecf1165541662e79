// SPDX-License-Identifier: GPL-2.0-or-later
// Which prefix the program works in, and the remembered choice.

#include "platform/WinePrefixChoice.h"

#include "platform/Errors.h"
#include "platform/WinPath.h"
#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A prefix below the home folder with the given folders in its drive_c.
fs::path MakePrefix(const fs::path& home, const std::string& relative, const std::vector<std::string>& inDriveC = {})
{
    // Each prefix always gets a drive_c, even when no folders are listed, so an empty list makes a
    // prefix that holds no simulator. create_directories also makes any missing parents of
    // relative.
    const fs::path prefix = home / relative;
    fs::create_directories(prefix / "drive_c");
    for (const std::string& folder : inDriveC)
        fs::create_directories(prefix / "drive_c" / folder);
    return prefix;
}

// Makes the parent folders first, so a file can be written into a config folder that does not
// exist yet. Binary mode writes the bytes unchanged and replaces any old content.
void WriteFile(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Reads the whole file back as raw bytes, so trailing newlines and bytes outside any code page can
// be compared exactly.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One row of the decision table. arrange builds the home folder's prefixes, environment is the
// WINEPREFIX value with nullptr meaning unset, and found is the number of found prefixes the
// decision must report.
struct DecisionCase {
    const char* what;
    std::function<void(const fs::path& home)> arrange;
    const char* environment;
    std::optional<std::string> remembered; // below the home folder
    PrefixOrigin origin;
    std::string prefix;                    // below the home folder, or absolute
    std::size_t found;
};

TEST(WinePrefixDecisionTest, EachRuleInItsOrder)
{
    // ~/.wine holds an FS95 pilots folder, which is enough to end the search there.
    const auto wineHolds = [](const fs::path& home) { MakePrefix(home, ".wine", {"FSFW/pilots"}); };
    // ~/.wine exists but holds no simulator, so the decision must look further and find exactly
    // the one bottle.
    const auto oneBottle = [](const fs::path& home) {
        MakePrefix(home, ".wine", {"Program Files"});
        MakePrefix(home, ".local/share/bottles/bottles/fs95", {"FSFW/pilots"});
    };
    // There is no ~/.wine at all, and two searched places each hold one simulator.
    const auto twoPlaces = [](const fs::path& home) {
        MakePrefix(home, "Games/fs5", {"Fltsim5/pilots"});
        MakePrefix(home, ".PlayOnLinux/wineprefix/fs95", {"FSFW/pilots"});
    };
    // Captures the other arrangers by reference. "chosen" has only a drive_c, so a remembered
    // prefix is accepted even though it holds no simulator.
    const auto everything = [&](const fs::path& home) {
        wineHolds(home);
        twoPlaces(home);
        MakePrefix(home, "chosen");
    };
    const auto nothing = [](const fs::path&) {};

    // Several rows use the everything arrangement, which would also satisfy the later rules, so
    // the expected origin shows that the earlier rule wins.
    const DecisionCase cases[] = {
        {"the environment wins over everything", everything, "/env/prefix", "chosen", PrefixOrigin::Environment,
         "/env/prefix", 0},
        {"an empty $WINEPREFIX counts as unset", wineHolds, "", std::nullopt, PrefixOrigin::WineDefault, ".wine", 0},
        {"the remembered choice wins over ~/.wine", everything, nullptr, "chosen", PrefixOrigin::Remembered, "chosen",
         0},
        {"a remembered folder that is gone is passed over", wineHolds, nullptr, "gone", PrefixOrigin::WineDefault,
         ".wine", 0},
        {"~/.wine holding a simulator ends the search", everything, nullptr, std::nullopt, PrefixOrigin::WineDefault,
         ".wine", 0},
        {"one found is taken", oneBottle, nullptr, std::nullopt, PrefixOrigin::FoundOne,
         ".local/share/bottles/bottles/fs95", 1},
        {"several found stay on ~/.wine until the user chooses", twoPlaces, nullptr, std::nullopt,
         PrefixOrigin::FoundSeveral, ".wine", 2},
        {"nothing found stays on ~/.wine", nothing, nullptr, std::nullopt, PrefixOrigin::NoneFound, ".wine", 0},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempPrefix home; // a home folder of its own for every case
        c.arrange(home.Root());
        // Only rows that name a remembered folder pass one. "gone" is never created, so that row
        // gives a path that does not exist.
        std::optional<fs::path> remembered;
        if (c.remembered)
            remembered = home.Root() / *c.remembered;

        // The environment is passed as a raw pointer, so nullptr and "" are distinct inputs, and
        // both must count as unset.
        const PrefixDecision decision = DecideWinePrefix(c.environment, home.Root(), remembered);
        EXPECT_EQ(decision.origin, c.origin);
        // Joining an absolute path onto home.Root() yields that absolute path, so the /env/prefix
        // row compares against /env/prefix itself, while relative rows compare under the home
        // folder.
        EXPECT_EQ(decision.prefix, home.Root() / c.prefix);
        // The rows using everything expect 0 even though two findable prefixes exist, which shows
        // the search did not run once an earlier rule decided.
        EXPECT_EQ(decision.found.size(), c.found);
    }
}

TEST(WinePrefixDecisionTest, TheProcessDecisionReadsTheEnvironmentAndTheRememberedFile)
{
    testsupport::TempPrefix home; // sets WINEPREFIX, HOME and XDG_CONFIG_HOME
    // The fixture points WINEPREFIX at its temporary root, so the overload without arguments must
    // report that root with the environment origin.
    EXPECT_EQ(DecideWinePrefix().origin, PrefixOrigin::Environment);
    EXPECT_EQ(DecideWinePrefix().prefix, home.Root());

    // With WINEPREFIX gone, the remembered file and the search take over. HOME and XDG_CONFIG_HOME
    // still point into the temporary folder.
    unsetenv("WINEPREFIX");
    const fs::path chosen = MakePrefix(home.Root(), "Games/fs95", {"FSFW/pilots"});
    // No ~/.wine exists yet and Games/fs95 is the only simulator prefix, so it is found alone.
    EXPECT_EQ(DecideWinePrefix().origin, PrefixOrigin::FoundOne);
    // The choice is remembered before ~/.wine gets a simulator, so the final decision shows the
    // remembered file beating a ~/.wine that would otherwise end the search.
    RememberPrefix(chosen);
    MakePrefix(home.Root(), ".wine", {"FSFW/pilots"});
    const PrefixDecision decision = DecideWinePrefix();
    EXPECT_EQ(decision.origin, PrefixOrigin::Remembered);
    EXPECT_EQ(decision.prefix, chosen);
}

class RememberedPrefixTest : public ::testing::Test {
protected:
    // Each test gets its own temporary home and config folder, so the remembered file starts
    // absent.
    testsupport::TempPrefix home;
};

TEST_F(RememberedPrefixTest, LivesBesideTheSettingsAndKeepsAnyPath)
{
    EXPECT_EQ(RememberedPrefixFile(), home.ConfigHome() / "MIRELTA" / "wine-prefix");
    // Before anything is remembered, reading gives an empty optional rather than an error.
    EXPECT_FALSE(ReadRememberedPrefix());

    // Spaces, a line break and bytes of no code page survive the round trip.
    for (const std::string path : {"/home/u/Games/Flight Sim 95", "/home/u/odd\nname", "/home/u/caf\xc3\xa9"}) {
        SCOPED_TRACE(path);
        // Each path is stored as its bytes plus one newline. Reading back the second path whole
        // shows that only the final newline is dropped.
        RememberPrefix(path);
        EXPECT_EQ(ReadFile(RememberedPrefixFile()), path + "\n");
        EXPECT_EQ(ReadRememberedPrefix(), fs::path(path));
    }
}

TEST_F(RememberedPrefixTest, AFileWithoutAnAbsolutePathRemembersNothing)
{
    // The explicit length of 11 keeps the zero byte inside the string. The 70 KiB row of slashes
    // is rejected too, even though it begins with a slash.
    for (const std::string& content : {std::string(""), std::string("\n"), std::string("relative/prefix\n"),
                                      std::string("/with\0zero\n", 11), std::string(70 * 1024, '/')}) {
        WriteFile(RememberedPrefixFile(), content);
        // The size is streamed because the content itself may be unprintable.
        EXPECT_FALSE(ReadRememberedPrefix()) << content.size() << " bytes";
    }
    // A folder standing where the file should be must also read as nothing, not as an error.
    fs::remove(RememberedPrefixFile());
    fs::create_directories(RememberedPrefixFile());
    EXPECT_FALSE(ReadRememberedPrefix());
}

TEST_F(RememberedPrefixTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten)
{
    // A plain file takes the place of the settings folder, so making that folder before writing
    // fails.
    WriteFile(home.ConfigHome() / "MIRELTA", "a file where the folder should be");
    try {
        RememberPrefix("/home/u/.wine-fs");
        FAIL() << "no error";
    } catch (const FileCreateError& error) {
        // The error message must name the remembered file it could not create.
        EXPECT_NE(std::string(error.what()).find("wine-prefix"), std::string::npos) << error.what();
    }
    // The blocking file is left untouched by the failed attempt.
    EXPECT_EQ(ReadFile(home.ConfigHome() / "MIRELTA"), "a file where the folder should be");
}

TEST_F(RememberedPrefixTest, UsingAPrefixMovesEveryDriveThere)
{
    const fs::path other = MakePrefix(home.Root(), "Games/fs95", {"FSFW/pilots"});
    // This lays the prefix out as Wine does, with dosdevices/c: linking relatively to ../drive_c.
    fs::create_directories(other / "dosdevices");
    fs::create_directory_symlink("../drive_c", other / "dosdevices" / "c:");
    // No FSFW folder exists under the fixture's drive_c, so the path keeps the case it was typed
    // in.
    EXPECT_EQ(ResolvePath("C:\\FSFW\\PILOTS"), home.DriveC() / "FSFW" / "PILOTS");

    UseWinePrefix(other);
    EXPECT_EQ(WinePrefix(), other);
    // After the switch, the existing lower-case pilots folder is matched whatever case was typed.
    // canonical is needed because the result goes through the c: link.
    EXPECT_EQ(ResolvePath("C:\\FSFW\\PILOTS"), fs::canonical(other / "drive_c") / "FSFW" / "pilots");
}

} // namespace
