// SPDX-License-Identifier: GPL-2.0-or-later
// The program's command line, run as the real executable without a display.

#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string out; // standard output and standard error together
};

// Runs the program with the arguments (already quoted for the shell), no display but
// what `environment` ("NAME=value ...") sets.
Outcome Program(const std::string& arguments, const std::string& environment = "")
{
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " \"" ORVIK_PROGRAM
                                "\" " + arguments + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    while (const std::size_t got = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CommandLineTest, VersionAndHelpNeedNoDisplay)
{
    const Outcome version = Program("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orvik-manager " ORVIK_VERSION "\n");
    EXPECT_EQ(Program("-v").out, version.out);

    const Outcome help = Program("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--help, --version", "--list-prefixes", "set-apply NAME"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in\n" << help.out;
    EXPECT_EQ(help.out.find("--help-all"), std::string::npos) << "no option of ours";
}

// Told before any window system is tried, so that a script run where no display is
// gets a usage error and never Qt's abort.
TEST(CommandLineTest, AWrongLineIsAUsageErrorBeforeAnyWindowSystem)
{
    const struct {
        const char* arguments;
        const char* told;
    } cases[] = {
        {"frobnicate", "orvik-manager: unknown command 'frobnicate'\nTry 'orvik-manager --help'.\n"},
        {"frobnicate --json", "unknown command 'frobnicate'"},
        {"--frobnicate", "unknown option 'frobnicate'"},
        {"-frobnicate", "unknown option 'frobnicate'"},
        {"--bogus=1", "unknown option 'bogus'"},
        {"--version=2", "Unexpected value after '--version'."},
        // Qt's own options take their values; what is left over is judged.
        {"-platform offscreen extra", "unknown command 'extra'"},
        {"-style fusion frobnicate", "unknown command 'frobnicate'"},
        {"-reverse frobnicate", "unknown command 'frobnicate'"},
    };
    for (const auto& c : cases) {
        const Outcome run = Program(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.out;
        EXPECT_NE(run.out.find(c.told), std::string::npos) << c.arguments << ": " << run.out;
        EXPECT_NE(run.out.find("Try 'orvik-manager --help'."), std::string::npos) << run.out;
    }
}

// The window where no display can be: said so, with the way to the commands.
TEST(CommandLineTest, TheWindowWithoutADisplayIsAUsageErrorThatPointsToTheCommands)
{
    const struct {
        const char* arguments;
        const char* environment;
    } cases[] = {
        {"", ""},
        {"-platform xcb", ""},
        {"", "QT_QPA_PLATFORM=wayland"},
        {"", "QT_QPA_PLATFORM=xcb:nograb"},
        // A display named but not there: Qt's abort is caught.
        {"", "DISPLAY=:4711"},
        {"-display :4711", ""},
        // A file or folder that is there is the window's, to install from.
        {"/", ""},
    };
    for (const auto& c : cases) {
        const Outcome run = Program(c.arguments, c.environment);
        EXPECT_EQ(run.status, 2) << c.arguments << c.environment << ": " << run.out;
        EXPECT_NE(run.out.find("orvik-manager: there is no display to open the window on ("), std::string::npos)
            << c.arguments << c.environment << ": " << run.out;
        EXPECT_NE(run.out.find("The commands work without one: try 'orvik-manager --help'.\n"), std::string::npos)
            << run.out;
    }
}

TEST(CommandLineTest, ListPrefixesPrintsEachPrefixFoundAndWhatItHolds)
{
    testsupport::TempPrefix home; // HOME points here
    EXPECT_EQ(Program("--list-prefixes").out, "");
    for (const char* folder : {"Games/fs/drive_c/FSFW/pilots", "Games/fs/drive_c/Fltsim5/pilots",
                               ".local/share/bottles/bottles/fs95/drive_c/fsfw/PILOTS", "Games/empty/drive_c"})
        fs::create_directories(home.Root() / folder);
    const Outcome run = Program("--list-prefixes");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, (home.Root() / ".local/share/bottles/bottles/fs95").string() + "\tFS95\n"
                           + (home.Root() / "Games/fs").string() + "\tFS95, FS 5.1\n");
}

} // namespace
