// SPDX-License-Identifier: GPL-2.0-or-later
#include "AirWriter.h"

#include "ByteBuffer.h"
#include "SampleRandom.h"

#include <stdexcept>

namespace samplesim {
namespace {

// 5000 is the size boundary: RecordLayout must stay below it, and Fs5Layout must reach it.
constexpr uint32_t TitleRecord = 0x0001;
constexpr uint32_t PanelRecord = 0x1000;
constexpr std::size_t Fs5MinimumSize = 5000;

// Each record is the id and the data length as 4-byte little-endian numbers, then the data. A
// title "A" gives 01 00 00 00, 02 00 00 00, 'A', 0.
void Record(ByteBuffer& out, uint32_t id, std::string_view data)
{
    out.U32(id);
    out.U32(static_cast<uint32_t>(data.size()));
    out.Bytes(data);
}

// Made-up flight data: a short table of 16-bit numbers that change smoothly, as
// coefficients do, with a little noise.
std::string FlightData(SampleRandom& random, std::size_t count)
{
    ByteBuffer data;
    // Values start at 0 to 1999, with a fixed slope of -30 to 29 per step plus noise of -4 to 4
    // each step.
    int value = static_cast<int>(random.Below(2000));
    const int slope = static_cast<int>(random.Below(60)) - 30;
    for (std::size_t i = 0; i < count; ++i) {
        value += slope + static_cast<int>(random.Below(9)) - 4;
        data.I16(static_cast<int16_t>(value));
    }
    return data.Data();
}

} // namespace

std::string AirWriter::RecordLayout(std::string_view title, char panelChar, std::string_view seed)
{
    // 254 characters plus the appended zero make at most 255 bytes.
    if (title.size() > 254 || title.find('\0') != std::string_view::npos)
        throw std::invalid_argument("air file: the title does not fit its record");
    // The suffix keeps this stream apart from the ".fs5" and ".mdl" streams made from the same
    // seed.
    SampleRandom random(std::string(seed) + ".air");
    ByteBuffer out;
    std::string titleData(title);
    titleData.push_back('\0');
    Record(out, TitleRecord, titleData);

    // The panel record sits among the others, so a reader has to walk to find it.
    const uint32_t recordCount = 6 + random.Below(6);
    // panelAt is 1 to recordCount-1, and the panel goes just before flight record panelAt, so at
    // least one flight record precedes it and one follows.
    const uint32_t panelAt = 1 + random.Below(recordCount - 1);
    for (uint32_t i = 0; i < recordCount; ++i) {
        if (i == panelAt) {
            const char panelData[] = {panelChar, 0, 1, 0};
            Record(out, PanelRecord, std::string_view(panelData, sizeof panelData));
        }
        // Ids run 0x0300, 0x0310 and so on; each record holds 8 to 127 values, 16 to 254 bytes.
        Record(out, 0x0300 + 0x10 * i, FlightData(random, 8 + random.Below(120)));
    }
    if (out.Size() >= Fs5MinimumSize)
        throw std::invalid_argument("air file: record layout too long");
    return out.Data();
}

std::string AirWriter::Fs5Layout(std::string_view title, uint8_t titleShift, std::size_t size,
                                 std::string_view seed)
{
    // titleAt ranges from 48 to 303.
    const std::size_t titleAt = 48 + std::size_t{titleShift};
    if (title.size() > 30 || title.find('\0') != std::string_view::npos)
        throw std::invalid_argument("air file: an FS 5.1 title holds at most 30 bytes");
    if (size < Fs5MinimumSize || titleAt + 30 > size)
        throw std::invalid_argument("air file: FS 5.1 file too short");
    SampleRandom random(std::string(seed) + ".fs5");
    // (size+1)/2 16-bit values make at least size bytes: size 5001 gives 2501 values, 5002 bytes,
    // trimmed to 5001.
    std::string bytes = FlightData(random, (size + 1) / 2);
    bytes.resize(size);
    // Byte 8 holds the shift so a reader can find the title.
    bytes[8] = static_cast<char>(titleShift);
    std::string field(title);
    // The title is padded with zeros to 30 bytes; a 30-byte title fills the field with no
    // terminator.
    field.resize(30, '\0');
    bytes.replace(titleAt, field.size(), field);
    return bytes;
}

} // namespace samplesim
