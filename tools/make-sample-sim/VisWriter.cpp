// SPDX-License-Identifier: GPL-2.0-or-later
#include "VisWriter.h"

#include "ByteBuffer.h"

#include <stdexcept>

namespace samplesim {
namespace {

constexpr std::size_t MaxFileSize = 30720;

// Each text is written with one closing zero byte, so it must hold none itself.
void CheckText(const std::string& text, std::size_t limit, const char* what)
{
    if (text.size() > limit || text.find('\0') != std::string::npos)
        throw std::invalid_argument(std::string("scenery library: bad ") + what);
}

void CheckBlock(const std::string& block, const char* what)
{
    if (block.empty())
        return;
    // A leading zero would read back as an empty block. A trailing zero would read back shorter,
    // since the first pair would begin at it. Any inner pair would end the block early.
    if (block.front() == '\0' || block.back() == '\0' || block.find(std::string(2, '\0')) != std::string::npos)
        throw std::invalid_argument(std::string("scenery library: ") + what + " would not read back");
}

// A non-empty block ends with two zero bytes, an empty one is a single zero.
void WriteBlock(ByteBuffer& out, const std::string& block)
{
    out.Bytes(block);
    out.Zeros(block.empty() ? 1 : 2);
}

void WriteText(ByteBuffer& out, const std::string& text)
{
    out.Bytes(text);
    out.U8(0);
}

} // namespace

VisWriter::VisWriter(std::string title, std::string description)
    : title_(std::move(title)), description_(std::move(description))
{
}

std::string VisWriter::Build() const
{
    CheckText(title_, 255, "title");
    CheckText(description_, 1023, "description");
    CheckBlock(oldList_, "old list");
    CheckBlock(tailBlock_, "tail block");

    ByteBuffer out;
    // The header is 36 bytes: the 16-bit file length, "MR", six 16-bit offsets at bytes 4 to 14,
    // 16 zeros, 0x76 and 3 zeros.
    out.Zeros(2);        // length, filled in at the end
    out.Bytes("MR");
    out.Zeros(12);       // six offsets, filled in as each part starts
    out.Zeros(16);
    out.U8(0x76);
    out.Zeros(3);

    // Stores the current size into the given header slot as the offset of the part written next.
    const auto start = [&out](std::size_t headerOffset) {
        out.PutU16At(headerOffset, static_cast<uint16_t>(out.Size()));
    };
    start(4);
    WriteText(out, title_);
    start(6);
    WriteText(out, description_);
    start(8);
    for (uint16_t word : {1, 3, 4, 0})
        out.U16(word);
    // The old list's slot is 14, yet it comes before the areas (slot 10) and the tail (slot 12) in
    // the file.
    start(14);
    WriteBlock(out, oldList_);
    start(10);
    for (const VisArea& area : areas_) {
        CheckText(area.title, 255, "area title");
        CheckText(area.areaText, 1023, "area text");
        // Each record is 1, attribute, state, then the area text before the title. A single zero
        // after the last record ends the list.
        out.U8(1);
        out.U8(area.attribute);
        out.U8(area.state);
        WriteText(out, area.areaText);
        WriteText(out, area.title);
    }
    out.U8(0);
    start(12);
    WriteBlock(out, tailBlock_);

    // The size is checked before it is stored, so the 16-bit length at byte 0 never truncates,
    // since 30720 is below 65536.
    if (out.Size() > MaxFileSize)
        throw std::invalid_argument("scenery library: larger than 30720 bytes");
    out.PutU16At(0, static_cast<uint16_t>(out.Size()));
    return out.Data();
}

} // namespace samplesim
