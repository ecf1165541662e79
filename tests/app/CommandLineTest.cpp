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

// Runs the program with the arguments (already quoted for the shell), no display.
Outcome Program(const std::string& arguments)
{
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"" ORVIK_PROGRAM "\" "
                                + arguments + " 2>&1";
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

TEST(CommandLineTest, AnUnknownOptionIsAUsageError)
{
    for (const char* wrong : {"--bogus", "--bogus=1", "--version=2"}) {
        const Outcome run = Program(wrong);
        EXPECT_EQ(run.status, 2) << wrong;
        EXPECT_NE(run.out.find("Try 'orvik-manager --help'."), std::string::npos) << run.out;
    }
    // Once Qt has taken its own options, whatever is left over is refused, before any
    // window opens.
    const Outcome extra = Program("-platform offscreen extra");
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.out.find("Unknown argument 'extra'."), std::string::npos) << extra.out;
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
