// SPDX-License-Identifier: GPL-2.0-or-later
// The set file's text: every name comes back byte for byte, and a text that is not a
// whole set is refused with the line and the reason.
#include "sets/SetText.h"

#include <gtest/gtest.h>

using namespace sets;

namespace {

// "Tokyo" in katakana (code page 932) and its UTF-8.
const std::string TokyoCp932 = "\x83\x67\x81\x5B\x83\x4C\x83\x87\x81\x5B";
const std::string TokyoUtf8 = "\xE3\x83\x88\xE3\x83\xBC\xE3\x82\xAD\xE3\x83\xA7\xE3\x83\xBC";

TEST(SetTextTest, EveryNameComesBackByteForByte)
{
    const AddonSet set{
        {"CESSNA.AIR", "b737.air", "50%.air"},
        {"tokyo.stn", TokyoCp932 + ".STN"},
        {
            {"Scenery\\Tokyo", TokyoCp932},              // a path with "\" and a Japanese title
            {"Scenery\\Tokyo", "Tokyo\tBay\r\nnight"},   // the same area text with another title
            {"", "\x83"},                                // a lead byte without its trail byte
            {"\xFF\x80 odd", "~\x7F"},                   // bytes no code page 932 character has
        },
    };
    const ParseResult read = ParseSet(FormatSet(set));
    ASSERT_TRUE(read.ok) << read.line << ": " << messages::English(read.reason);
    EXPECT_EQ(read.set, set);
}

TEST(SetTextTest, NamesAreWrittenAsTheCharactersTheyStandFor)
{
    const std::string text = FormatSet({{}, {}, {{"Scenery\\Tokyo", TokyoCp932}}});
    EXPECT_NE(text.find("scenery\tScenery\\Tokyo\t" + TokyoUtf8 + "\n"), std::string::npos) << text;
}

TEST(SetTextTest, HandWrittenFileWithCommentsBlankLinesAndCrLfReads)
{
    const ParseResult read = ParseSet("# mine\r\n\r\naircraft\tcub.air\r\nscenery\tA\\B\t" + TokyoUtf8 + "\r\n");
    ASSERT_TRUE(read.ok) << messages::English(read.reason);
    EXPECT_EQ(read.set, (AddonSet{{"cub.air"}, {}, {{"A\\B", TokyoCp932}}}));
}

TEST(SetTextTest, DamagedTextIsRefusedWithItsLineAndReason)
{
    struct Case {
        const char* text;
        int line;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"aircraft\ta.air\nplane\tb.air\n", 2, "\"plane\" is not"},
        {"aircraft a.air\n", 1, "is not aircraft"},              // a space instead of the tab
        {"situation\n", 1, "one field"},
        {"aircraft\ta.air\tb.air\n", 1, "one field"},
        {"# x\nscenery\tonly area\n", 2, "two fields"},
        {"aircraft\t\n", 1, "without a file name"},
        {"aircraft\t50%.air\n", 1, "two hex digits"},
        {"aircraft\tab%4\n", 1, "two hex digits"},
        {"aircraft\t\xC3\n", 1, "not UTF-8"},
        {"aircraft\t\xF0\x9F\x98\x80.air\n", 1, "code page 932 cannot hold"}, // an emoji
    };
    for (const Case& c : cases) {
        const ParseResult read = ParseSet(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        const std::string reason = messages::English(read.reason);
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << c.text << " -> " << reason;
    }
}

} // namespace
