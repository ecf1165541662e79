// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/VisImage.h"

#include "VisBytes.h"

#include <gtest/gtest.h>

using scenerytest::Bytes;
using scenerytest::VisBytes;

namespace {

// Each case puts its bytes at the old list's offset (header word 14) and checks that the block
// stops before the first two zero bytes in a row, while single zeros stay inside it.
TEST(VisImageTest, BlockEndsAtTheFirstPairOfZeroBytes)
{
    struct Case {
        const char* name;
        std::string atOffset; // the bytes at the old list's offset, to the end of the file
        std::string expected;
    };
    // The last case shows that a zero as the very first byte ends the block as empty, even when no
    // second zero follows before the end of the file.
    const Case cases[] = {
        {"single zeros kept", Bytes({'a', 0, 'b', 0, 'c', 0, 0}), Bytes({'a', 0, 'b', 0, 'c'})},
        {"three zeros", Bytes({'a', 0, 0, 0}), "a"},
        {"zero first is empty", Bytes({0, 'x', 0, 0}), ""},
        {"zero first at the end is empty", Bytes({0}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VisBytes raw;
        // The title is the single zero byte at offset 36, the first byte after the header.
        raw.Word(4, raw.Append(std::string(1, '\0')));
        // The description and the area list both point at that same zero byte, so they read as an
        // empty text and an area list that closes at once; word 12 stays 0.
        raw.Word(6, 36).Word(10, 36);
        raw.Word(14, raw.Append(c.atOffset));
        scenery::VisImage parts;
        ASSERT_TRUE(parts.Parse(raw.Image())) << messages::English(parts.Failure());
        EXPECT_EQ(parts.OldList, c.expected);
        EXPECT_TRUE(parts.TailBlock.empty()); // offset 0: no block
    }
}

// Everything the reader refuses, with the words its reason must hold.
TEST(VisImageTest, RefusesWhatLiesOutsideTheFileOrBeyondItsCapacity)
{
    // Builds a minimal image with the given text at one header word; the text always starts at
    // offset 37 because the title's zero fills offset 36, which is why the reasons name offset 37.
    auto withText = [](std::size_t word, std::string text) {
        VisBytes raw;
        raw.Word(4, raw.Append(std::string(1, '\0')));
        raw.Word(6, 36).Word(10, 36);
        raw.Word(word, raw.Append(text));
        return raw.Image();
    };
    // Area records start at offset 37; words 12 and 14 stay 0, so there is no tail block and no
    // old list.
    auto withRecords = [](std::string records) {
        VisBytes raw;
        raw.Word(4, raw.Append(std::string(1, '\0')));
        raw.Word(6, 36);
        raw.Word(10, raw.Append(records));
        return raw.Image();
    };
    // The empty canonical image is 49 bytes: header 0-35, title and description zeros at 36-37,
    // the fixed 8 bytes at 38-45, then one zero each for the old list, area list and tail at
    // 46-48. Offset 49 is therefore just past the end.
    const std::string empty = VisBytes::Canonical("", "", "", "", "");
    struct Case {
        const char* name;
        std::string image;
        const char* reason;
    };
    // Limits probed: the file can be at most 30720 bytes, titles at most 255 bytes and
    // descriptions and area texts at most 1023. Records are counted from 1.
    const Case cases[] = {
        {"larger than the buffer", std::string(30721, '\1'), "30720"},
        {"shorter than the header", std::string(35, '\0'), "header"},
        {"empty file", "", "header"},
        {"title offset outside", VisBytes().Word(4, 36).Image(), "title at offset 36 lies outside"},
        {"title without zero", withText(4, "abc"), "title at offset 37 runs to the end"},
        {"title of 256 bytes", withText(4, std::string(256, 't') + '\0'), "more than 255"},
        {"description of 1024 bytes", withText(6, std::string(1024, 'd') + '\0'),
         "description at offset 37 is 1024 bytes long"},
        {"description offset outside",
         VisBytes::Canonical("", "", "", "", "").replace(6, 2, Bytes({0xFF, 0xFF})),
         "description at offset 65535 lies outside"},
        {"area list offset outside", empty.substr(0, 10) + Bytes({49, 0}) + empty.substr(12),
         "area list at offset 49 lies outside"},
        {"tail block offset outside", empty.substr(0, 12) + Bytes({60, 0}) + empty.substr(14),
         "tail block at offset 60 lies outside"},
        {"old list without its zero pair", withText(14, Bytes({'a', 0, 'b', 0})),
         "old list at offset 37 runs to the end"},
        {"area list without its closing zero", withRecords(VisBytes::Record(0, 1, "a", "A")),
         "area list runs to the end"},
        {"record cut after its marker", withRecords(Bytes({1, 2})), "area record 1"},
        {"record title without zero", withRecords(Bytes({1, 0, 1, 'a', 0, 'A'})),
         "area record 1: its title"},
        {"area text of 1024 bytes",
         withRecords(VisBytes::Record(0, 1, "", "A") +
                     VisBytes::Record(0, 1, std::string(1024, 'a'), "B") + '\0'),
         "area record 2: its area text"},
        {"area title of 256 bytes",
         withRecords(VisBytes::Record(0, 1, "", std::string(256, 'T')) + '\0'), "more than 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenery::VisImage parts;
        EXPECT_FALSE(parts.Parse(c.image));
        const std::string failure = messages::English(parts.Failure());
        // The reason only has to appear somewhere in the English message.
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    }
}

TEST(VisImageTest, ReadsTheLargestLibraryAndTheLargestTexts)
{
    const std::string records = VisBytes::Record(7, 0, std::string(1023, 'a'),
                                                 std::string(255, 'T'), 0xFF) + '\0';
    VisBytes raw;
    raw.Word(4, raw.Append(std::string(255, 't') + '\0'));
    raw.Word(6, raw.Append(std::string(1023, 'd') + '\0'));
    raw.Word(10, raw.Append(records));
    // Two is subtracted for the tail's closing zero pair, so the image comes to exactly 30720
    // bytes.
    const std::size_t fill = 30720 - raw.Image().size() - 2;
    raw.Word(12, raw.Append(std::string(fill, 'x') + std::string(2, '\0')));
    ASSERT_EQ(raw.Image().size(), 30720u);

    scenery::VisImage parts;
    ASSERT_TRUE(parts.Parse(raw.Image())) << messages::English(parts.Failure());
    ASSERT_EQ(parts.Records.size(), 1u);
    EXPECT_EQ(parts.Records[0].Attribute, 7);
    EXPECT_EQ(parts.Records[0].State, 0);
    EXPECT_EQ(parts.Records[0].Title.size(), 255u);
    // The tail block is reported without its closing zero pair, so its size equals the fill alone.
    EXPECT_EQ(parts.TailBlock.size(), fill);
}

} // namespace
