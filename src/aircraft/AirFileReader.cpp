// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/AirFileReader.h"

namespace aircraft {
namespace {

constexpr std::size_t Fs5TitleBaseOffset = 48;
constexpr std::size_t Fs5TitleWidth = 30;
constexpr std::size_t RecordHeaderSize = 8;
constexpr std::size_t RecordTitleOffset = 8;

uint32_t ReadU32(std::string_view bytes, std::size_t at)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// The text of a field up to its first zero byte.
std::string TextUntilZero(std::string_view field)
{
    return std::string(field.substr(0, field.find('\0')));
}

void ReadFs5(std::string_view content, AirFileInfo& info)
{
    info.IsFS5 = true;
    // 48 + 255 + 30 is far below the layout's 5000 bytes; the check keeps a caller
    // that passes a short buffer safe all the same.
    const std::size_t start = Fs5TitleBaseOffset + static_cast<uint8_t>(content[8]);
    if (start + Fs5TitleWidth > content.size()) {
        info.Defect = AirFileDefect::TitleCut;
        info.DefectOffset = start;
    }
    if (start < content.size())
        info.Title = TextUntilZero(content.substr(start, Fs5TitleWidth));
}

void ReadRecordTitle(std::string_view content, AirFileInfo& info)
{
    if (content.size() <= 4) {
        info.Defect = AirFileDefect::TitleCut;
        return;
    }
    const std::size_t n = static_cast<uint8_t>(content[4]);
    const std::string_view field = content.size() > RecordTitleOffset
        ? content.substr(RecordTitleOffset, n) : std::string_view();
    info.Title = TextUntilZero(field);
    // A zero byte inside the file ends the title early and is no defect; running
    // out of file before the zero or the n bytes is.
    if (field.size() < n && field.find('\0') == std::string_view::npos) {
        info.Defect = AirFileDefect::TitleCut;
        info.DefectOffset = RecordTitleOffset;
    }
}

void FindPanelRecord(std::string_view content, AirFileInfo& info)
{
    std::size_t pos = 0;
    while (pos < content.size()) {
        if (content.size() - pos < RecordHeaderSize) {
            info.Defect = AirFileDefect::HeaderPastEnd;
            info.DefectOffset = pos;
            return;
        }
        const uint32_t id = ReadU32(content, pos);
        const auto length = static_cast<int32_t>(ReadU32(content, pos + 4));
        if (length < 0) {
            info.Defect = AirFileDefect::NegativeLength;
            info.DefectOffset = pos;
            return;
        }
        const std::size_t data = pos + RecordHeaderSize;
        if (static_cast<std::size_t>(length) > content.size() - data) {
            info.Defect = AirFileDefect::LengthPastEnd;
            info.DefectOffset = pos;
            return;
        }
        if (id == PanelRecordId) {
            if (length == 0) {
                info.Defect = AirFileDefect::EmptyPanelRecord;
                info.DefectOffset = pos;
                return;
            }
            info.PanelOffset = static_cast<int32_t>(data);
            info.PanelChar = static_cast<uint8_t>(content[data]);
            return;
        }
        // length >= 0, so the walk always moves on by at least the header.
        pos = data + static_cast<std::size_t>(length);
    }
}

} // namespace

AirFileInfo ReadAirFile(std::string_view content)
{
    AirFileInfo info;
    if (content.size() >= Fs5LayoutSize) {
        ReadFs5(content, info);
        return info;
    }
    ReadRecordTitle(content, info);
    // A defect in the title leaves the panel record out of reach too.
    if (info.Defect == AirFileDefect::None)
        FindPanelRecord(content, info);
    return info;
}

} // namespace aircraft
