// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/LzhHeader.h"
#include "installer/MemberName.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

struct NameCase {
    const char* name;
    NameProblem problem;
    const char* device;
};

TEST(MemberNameTest, HostileNamesAreRefusedWithTheirReason)
{
    const NameCase cases[] = {
        {"C172/C172.AIR", NameProblem::None, ""},
        {"readme..txt", NameProblem::None, ""},       // dots inside a name go nowhere
        {"..foo/x.air", NameProblem::None, ""},
        {"CONSOLE.TXT", NameProblem::None, ""},       // only the whole stem names a device
        {"COM10.air", NameProblem::None, ""},
        {"../x.air", NameProblem::ParentFolder, ""},
        {"a/../../x.air", NameProblem::ParentFolder, ""},
        {"a\\..\\x.air", NameProblem::ParentFolder, ""},
        {"a/.. /x.air", NameProblem::ParentFolder, ""}, // Windows cuts the blank
        {"a/. ./x", NameProblem::ParentFolder, ""},
        {"..", NameProblem::ParentFolder, ""},
        {"/etc/passwd", NameProblem::Absolute, ""},
        {"\\FSFW\\x.air", NameProblem::Absolute, ""},
        {"\\\\server\\share\\x", NameProblem::Absolute, ""},
        {"C:\\FSFW\\x.air", NameProblem::DriveLetter, ""},
        {"c:x.air", NameProblem::DriveLetter, ""},
        {"x.air:stream", NameProblem::DriveLetter, ""},
        {"CON", NameProblem::DeviceName, "CON"},
        {"docs/nul.txt", NameProblem::DeviceName, "nul.txt"},
        {"Aux .air", NameProblem::DeviceName, "Aux .air"},
        {"com1/x.air", NameProblem::DeviceName, "com1"},
        {"LPT9.pnl", NameProblem::DeviceName, "LPT9.pnl"},
        {"PRN/../x", NameProblem::ParentFolder, ""}, // leaving the folder weighs more
    };
    for (const NameCase& c : cases) {
        const NameCheck check = CheckMemberName(c.name);
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.device, c.device) << c.name;
    }
}

TEST(MemberNameTest, StoredBytesDecodeAsUnicodeThenCodePage932ThenCodePage437)
{
    EXPECT_EQ(DecodeStoredName("C172.AIR"), "C172.AIR");
    EXPECT_EQ(DecodeStoredName("\xE3\x82\xBB\xE3\x82\xB9\xE3\x83\x8A.air"), "セスナ.air");
    EXPECT_EQ(DecodeStoredName("\x83\x5A\x83\x58\x83\x69.air"), "セスナ.air"); // code page 932
    // A trail byte 0x5C is part of the character, not a folder separator.
    EXPECT_EQ(DecodeStoredName("\x95\x5C.txt"), "表.txt");
    // PKZIP on a US system: no valid code page 932 here, so code page 437.
    EXPECT_EQ(DecodeStoredName("CAF\x90.TXT"), "CAFÉ.TXT");
    EXPECT_EQ(Cp437ToUtf8("\xE1\xFF"), "ß\u00A0");
}

TEST(MemberNameTest, ProgramTextKeepsWhatCodePage932HoldsAndMarksTheRest)
{
    EXPECT_EQ(ProgramText("セスナ.air"), "\x83\x5A\x83\x58\x83\x69.air");
    EXPECT_EQ(ProgramText("caf\xC3\xA9.txt"), "caf?.txt");
}

TEST(MemberNameTest, LzhHeaderIsFoundAfterAProgramButNotInItsText)
{
    // Level 0 header: length, checksum, method, then the rest of the 22 bytes.
    std::string header = std::string(2, '\0') + "-lh5-" + std::string(15, '\0');
    header[0] = static_cast<char>(header.size() - 2);
    header[20] = 0; // level 0
    unsigned sum = 0;
    for (std::size_t i = 2; i < header.size(); ++i)
        sum += static_cast<unsigned char>(header[i]);
    header[1] = static_cast<char>(sum);
    EXPECT_TRUE(IsLzhHeaderAt(header, 0));

    const std::string program = "MZ this program unpacks -lh5- archives" + std::string(40, ' ');
    EXPECT_FALSE(FindLzhHeader(program).has_value());
    EXPECT_EQ(FindLzhHeader(program + header), program.size());
}

} // namespace
} // namespace installer
