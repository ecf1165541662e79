// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/TSituation.h"

#include "TempPrefix.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using situations::TSituation;

namespace {

std::string Head(const std::string& afterOffset4)
{
    // Four leading bytes, so the text starts at offset 4 where the title is read.
    return std::string("\x01\x02\x03\x04", 4) + afterOffset4;
}

TEST(TSituationTest, TitleIsReadFromTheHeadOfTheFile)
{
    struct Case {
        const char* what;
        std::string content;
        std::string title;
    };
    // The rule the cases show: the title runs from offset 4 to the first zero, at most through
    // offset 89, that is 86 bytes; e.g. 300 bytes of 'L' give 86, and files of four bytes or fewer
    // give an empty title.
    const std::vector<Case> cases{
        {"plain title", Head(std::string("Cessna over Seattle\0", 20) + std::string(200, 'x')), "Cessna over Seattle"},
        {"byte 4 is zero", Head(std::string("\0Hidden", 7)), ""},
        {"3 bytes", "\x01\x02\x03", ""},
        {"4 bytes", "\x01\x02\x03\x04", ""},
        {"empty file", "", ""},
        {"short file without zero", Head("Ab"), "Ab"},
        {"Shift-JIS title", Head(std::string("\x93\xfa\x96\x7b\0", 5)), "\x93\xfa\x96\x7b"},
        {"longest title, zero at byte 89", Head(std::string(85, 'T') + std::string(1, '\0') + "tail"), std::string(85, 'T')},
        {"no zero in the first 90 bytes", Head(std::string(300, 'L')), std::string(86, 'L')},
        {"zero just past byte 89", Head(std::string(86, 'M') + std::string(1, '\0')), std::string(86, 'M')},
    };
    testsupport::TempPrefix prefix;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefix.WriteFile("sim/pilots/x.stn", c.content);
        TSituation situation;
        // Preset so that an empty result proves Load overwrote the title.
        situation.Title = "stale";
        // The folder is given in DOS form with its trailing backslash; the prefix maps C: to its
        // drive_c.
        situation.Load("C:\\sim\\pilots\\", "x.stn");
        EXPECT_EQ(situation.Title, c.title);
        EXPECT_EQ(situation.FileName, "x.stn");
    }
}

TEST(TSituationTest, AFileThatCannotBeOpenedIsReportedByName)
{
    testsupport::TempPrefix prefix;
    // A folder with a .stn name cannot be opened as a file.
    prefix.MakeFolder("sim/pilots/folder.stn");
    for (const char* name : {"missing.stn", "folder.stn"}) {
        TSituation situation;
        try {
            situation.Load("C:\\sim\\pilots\\", name);
            ADD_FAILURE() << name << " was read";
        } catch (const platform::FileOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        // FileName is set even when the open fails.
        EXPECT_EQ(situation.FileName, name);
    }
}

} // namespace
