// SPDX-License-Identifier: GPL-2.0-or-later
#include "AirFileMaker.h"
#include "aircraft/AirFileReader.h"

#include <gtest/gtest.h>

using aircraft::AirFileDefect;
using aircraft::ReadAirFile;
using namespace aircrafttest;

TEST(AirFileReader, LayoutIsChosenBySizeAtTheFs5Boundary)
{
    // Fs5Air output is exactly 5000 bytes; the second case below is one byte shorter.
    const auto fs5 = ReadAirFile(Fs5Air("Cessna 182RG", 20, 5000));
    EXPECT_TRUE(fs5.IsFS5);
    EXPECT_EQ(fs5.Title, "Cessna 182RG");
    EXPECT_EQ(fs5.PanelChar, 0);
    EXPECT_EQ(fs5.PanelOffset, 0);

    // One byte less: a record file, whose panel record is found.
    std::string records = RecordAir("Learjet", 'L');
    // The padding record brings the file to exactly 4999 bytes: its own 8-byte header plus 4999 -
    // size - 8 zero bytes.
    records += Record(0x0402, std::string(4999 - records.size() - 8, '\0'));
    ASSERT_EQ(records.size(), 4999u);
    const auto rec = ReadAirFile(records);
    EXPECT_FALSE(rec.IsFS5);
    EXPECT_EQ(rec.Title, "Learjet");
    EXPECT_EQ(rec.PanelChar, 'L');
    EXPECT_EQ(rec.Defect, AirFileDefect::None);
}

// Fs5Air writes at most 30 title bytes, adding a zero only when the title is shorter, at offset 48
// plus the byte at offset 8. With 255 the field starts at 303, and 33 letters are cut to 30.
TEST(AirFileReader, Fs5TitleFieldIsThirtyBytesAtTheOffsetByteAndKeptAsBytes)
{
    // No zero byte in the field: exactly 30 bytes, trailing blanks kept.
    EXPECT_EQ(ReadAirFile(Fs5Air("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567", 255)).Title, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(ReadAirFile(Fs5Air("Sopwith Camel  ", 0)).Title, "Sopwith Camel  ");
    // Shift-JIS bytes are not decoded or trimmed.
    EXPECT_EQ(ReadAirFile(Fs5Air("\x83\x5a\x83\x58\x83\x69 172", 7)).Title, "\x83\x5a\x83\x58\x83\x69 172");
}

TEST(AirFileReader, PanelRecordGivesOffsetOfItsFirstDataByte)
{
    // Offsets: the title record is 8 + 10 = 18 bytes and record 7 is 8 + 3 = 11, so the first
    // panel record starts at 29 and its data at 37. The second panel record's 'Z' must be ignored.
    const std::string bytes = Record(1, std::string("Extra 300\0", 10)) + Record(7, "abc") + Record(0x1000, "Q")
        + Record(0x1000, "Z");
    const auto info = ReadAirFile(bytes);
    EXPECT_EQ(info.Title, "Extra 300");
    EXPECT_EQ(info.PanelOffset, 18 + 11 + 8);
    EXPECT_EQ(info.PanelChar, 'Q');
    EXPECT_EQ(static_cast<uint8_t>(bytes[static_cast<std::size_t>(info.PanelOffset)]), info.PanelChar);
}

TEST(AirFileReader, FileWithoutPanelRecordHasNoPanelAndNoDefect)
{
    // With panelChar 0, RecordAir writes no 0x1000 record at all.
    const auto info = ReadAirFile(RecordAir("Glider", 0));
    EXPECT_EQ(info.Title, "Glider");
    EXPECT_EQ(info.PanelChar, 0);
    EXPECT_EQ(info.PanelOffset, 0);
    EXPECT_EQ(info.Defect, AirFileDefect::None);
}

TEST(AirFileReader, TitleIsAtMostTheLowLengthByteAndEndsAtZero)
{
    // Length 0x105: n is 5, so only five bytes of the longer text.
    std::string bytes = Le32(1) + Le32(0x105) + std::string("Boeing 737") + std::string(0x105 - 10, 'x');
    // The 0x105 length's low byte gives n = 5, so "Boeing 737" yields "Boein".
    EXPECT_EQ(ReadAirFile(bytes).Title, "Boein");
    // A zero byte inside the n bytes ends it sooner.
    EXPECT_EQ(ReadAirFile(Record(1, std::string("Jet\0Ranger", 10))).Title, "Jet");
}

// One damaged file: its bytes, the title still expected, and the defect with the offset where it
// is reported.
struct DamagedCase {
    const char* what;
    std::string bytes;
    std::string title;
    AirFileDefect defect;
    std::size_t defectOffset;
};

class AirFileReaderDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(AirFileReaderDamaged, StaysInsideTheFileKeepsTheTitleAndHasNoPanel)
{
    const DamagedCase& c = GetParam();
    // Every damaged file must read as the record layout, with no panel, its expected title and the
    // expected defect.
    const auto info = ReadAirFile(c.bytes);
    EXPECT_FALSE(info.IsFS5);
    EXPECT_EQ(info.Title, c.title);
    EXPECT_EQ(info.PanelChar, 0);
    EXPECT_EQ(info.PanelOffset, 0);
    EXPECT_EQ(info.Defect, c.defect);
    EXPECT_EQ(info.DefectOffset, c.defectOffset);
}

// An 8-byte header plus "Piper" and its zero makes 14 bytes, which is why most defect offsets
// below are 14, where the next record starts.
const std::string TitleRecord = Record(1, std::string("Piper\0", 6));

// Length 20 with no data, or only "Moon", reports TitleCut at 8, the first title byte. 0xFFFFFFF8
// and 0x80000000 are negative as signed 32-bit lengths, and the panel record after them must not
// be reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirFileReaderDamaged,
    testing::Values(
        DamagedCase{"empty", "", "", AirFileDefect::TitleCut, 0},
        DamagedCase{"shorter than the length field", std::string(3, '\0'), "", AirFileDefect::TitleCut, 0},
        DamagedCase{"ends at the title offset", Le32(1) + Le32(20), "", AirFileDefect::TitleCut, 8},
        DamagedCase{"ends inside the title", Le32(1) + Le32(20) + "Moon", "Moon", AirFileDefect::TitleCut, 8},
        DamagedCase{"fragment after the last record", TitleRecord + std::string("\0\x10\0", 3), "Piper",
                    AirFileDefect::HeaderPastEnd, 14},
        DamagedCase{"length past the end", TitleRecord + Le32(0x1000) + Le32(2) + "Q", "Piper",
                    AirFileDefect::LengthPastEnd, 14},
        DamagedCase{"largest length", TitleRecord + Le32(7) + Le32(0x7FFFFFFF) + "data", "Piper",
                    AirFileDefect::LengthPastEnd, 14},
        DamagedCase{"negative length", TitleRecord + Le32(7) + Le32(0xFFFFFFF8) + Record(0x1000, "Q"), "Piper",
                    AirFileDefect::NegativeLength, 14},
        DamagedCase{"most negative length", TitleRecord + Le32(7) + Le32(0x80000000) + Record(0x1000, "Q"),
                    "Piper", AirFileDefect::NegativeLength, 14},
        DamagedCase{"panel record without data", TitleRecord + Record(0x1000, ""), "Piper",
                    AirFileDefect::EmptyPanelRecord, 14}),
    [](const testing::TestParamInfo<DamagedCase>& param) {
        // gtest parameter names may hold only letters, digits and '_', so each other byte becomes
        // '_': "ends at the title offset" gives "ends_at_the_title_offset".
        std::string name;
        for (const char c : std::string(param.param.what))
            name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
        return name;
    });
