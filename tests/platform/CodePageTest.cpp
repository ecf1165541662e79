// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct RoundTrip {
    const char* cp932;
    const char* utf8;
};

// 0x95 0x5C is a character whose trail byte is "\"; 0xB1 0xB2 are half-width katakana.
const RoundTrip kRoundTrips[] = {
    {"Cessna 182 (C:\\FSFW)", "Cessna 182 (C:\\FSFW)"},
    {"\x93\xfa\x96\x7b\x8c\xea", "日本語"},
    {"\x95\x5c.air", "表.air"},
    {"\xb1\xb2", "ｱｲ"},
    {"", ""},
};

TEST(CodePage, ConvertsBothWays)
{
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
        EXPECT_EQ(Cp932ToUtf8Exact(c.cp932), std::optional<std::string>(c.utf8));
        EXPECT_EQ(Utf8ToCp932(c.utf8), std::optional<std::string>(c.cp932));
    }
}

TEST(CodePage, InvalidBytesDecodeToReplacementAndDecodingGoesOn)
{
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"A\x81", "A\uFFFD"},                  // lead byte cut off at the end
        {"A\x81 B", "A\uFFFD B"},              // lead byte before a byte that is no trail
        {"\x85\x40x", "\uFFFDx"},              // an unassigned pair is one bad character
        {"\xa0\x93\xfa", "\uFFFD日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp932ToUtf8(c.bytes), c.utf8);
        EXPECT_FALSE(Cp932ToUtf8Exact(c.bytes));
    }
}

TEST(CodePage, EncodingNamesTheFirstCharacterItCannotHold)
{
    const struct {
        std::string utf8;
        std::string bad;
    } cases[] = {
        {"price 5€ or 6€", "€"},
        {"a😀b", "😀"},
        {"ok\xff", "\xff"}, // no valid UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string bad;
        EXPECT_FALSE(Utf8ToCp932(c.utf8, &bad));
        EXPECT_EQ(bad, c.bad);
    }
}

TEST(CodePage, UpperCaseLeavesDoubleByteCharactersAlone)
{
    // 0x83 0x61 is a katakana whose trail byte is "a".
    EXPECT_EQ(AnsiUpperCase("abc\x83\x61z\xb1"), "ABC\x83\x61Z\xb1");
    EXPECT_EQ(AnsiUpperCase("x\x81"), "X\x81");
    EXPECT_TRUE(IsLeadByte(0x81));
    EXPECT_TRUE(IsLeadByte(0xFC));
    EXPECT_FALSE(IsLeadByte(0xA0));
    EXPECT_FALSE(IsLeadByte(0xB1));
}

} // namespace
