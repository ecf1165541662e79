// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/VisImage.h"

#include "scenery/LibraryMessages.h"
#include "scenery/VisFormat.h"

#include <utility>

namespace scenery {

using namespace visformat;
using messages::Message;

// Every output is reset first, so a refused image keeps nothing of an earlier one; the views point
// into image, which must outlive them. The checks run in order, and the first failure stops the
// rest with its reason in failure_.
bool VisImage::Parse(std::string_view image)
{
    image_ = image;
    failure_ = {};
    Title = Description = OldList = TailBlock = {};
    Records.clear();

    if (image.size() > MaxFileSize)
        return Fail(Message(texts::FileTooLong, {image.size(), MaxFileSize}));
    if (image.size() < HeaderSize)
        return Fail(Message(texts::FileShorterThanHeader, {image.size(), HeaderSize}));

    // next is only a sink here: each part is found by its own header word, not by where the one
    // before ended.
    std::size_t next = 0;
    return ReadText(Word(TitleWord), TitleCapacity, [] { return Message(texts::TheLibraryTitle); }, Title,
                    next) &&
           ReadText(Word(DescriptionWord), DescriptionCapacity,
                    [] { return Message(texts::TheDescription); }, Description, next) &&
           ReadBlock(OldListWord, texts::TheOldList, OldList) &&
           ReadBlock(TailBlockWord, texts::TheTailBlock, TailBlock) && ReadAreaList();
}

std::size_t VisImage::Word(std::size_t offset) const
{
    return static_cast<unsigned char>(image_[offset]) |
           static_cast<std::size_t>(static_cast<unsigned char>(image_[offset + 1])) << 8;
}

bool VisImage::Fail(Message reason)
{
    failure_ = std::move(reason);
    return false;
}

// `name` gives the text's name for a failure; it is only called then, since naming a
// record costs more than reading it.
template <typename Name>
bool VisImage::ReadText(std::size_t offset, std::size_t capacity, const Name& name,
                        std::string_view& text, std::size_t& next)
{
    if (offset >= image_.size())
        return Fail(Message(texts::PartOutsideFile, {name(), offset, image_.size()}));
    const std::size_t end = image_.find('\0', offset);
    if (end == std::string_view::npos)
        return Fail(Message(texts::TextWithoutZero, {name(), offset}));
    // The capacity leaves out the zero: a 255-byte title with its zero at offset + 255 passes, and
    // one of 256 bytes fails.
    if (end - offset > capacity)
        return Fail(Message(texts::TextTooLong, {name(), offset, end - offset, capacity}));
    text = image_.substr(offset, end - offset);
    next = end + 1;
    return true;
}

// A block ends at the first pair of zero bytes; single zero bytes are part of it.
bool VisImage::ReadBlock(std::size_t wordOffset, const messages::Text& what, std::string_view& block)
{
    const std::size_t offset = Word(wordOffset);
    // An offset of 0 points into the header and is taken as no block, so the view stays empty.
    if (offset == 0)
        return true;
    if (offset >= image_.size())
        return Fail(Message(texts::PartOutsideFile, {Message(what), offset, image_.size()}));
    if (image_[offset] == '\0')
        return true;
    // The search starts one past the first byte, which is known to be non-zero: for the bytes A,
    // 0, B, 0, 0 the block is A, 0, B.
    const std::size_t end = image_.find(std::string_view("\0\0", 2), offset + 1);
    if (end == std::string_view::npos)
        return Fail(Message(texts::BlockWithoutZeros, {Message(what), offset}));
    block = image_.substr(offset, end - offset);
    return true;
}

bool VisImage::ReadAreaList()
{
    std::size_t pos = Word(AreaListWord);
    if (pos >= image_.size())
        return Fail(Message(texts::PartOutsideFile, {Message(texts::TheAreaList), pos, image_.size()}));
    // Any non-zero marker starts a record; the simulator's own files use 1.
    while (image_[pos] != '\0') {
        const std::size_t start = pos;
        const std::size_t number = Records.size() + 1;
        // The marker, attribute and state bytes must all lie in the image; ReadText bounds-checks
        // the area text that follows.
        if (pos + 3 > image_.size())
            return Fail(Message(texts::RecordRunsToEnd, {Message(texts::AreaRecord, {number}), start}));
        Record r{static_cast<std::uint8_t>(image_[pos + 1]),
                 static_cast<std::uint8_t>(image_[pos + 2]), {}, {}};
        // Each ReadText moves pos past its text's zero, so after the title pos is at the next
        // marker or at the list's closing zero.
        if (!ReadText(pos + 3, AreaTextCapacity, [&] { return Message(texts::AreaRecordText, {number}); },
                      r.AreaText, pos) ||
            !ReadText(pos, AreaTitleCapacity, [&] { return Message(texts::AreaRecordTitle, {number}); }, r.Title,
                      pos))
            return false;
        Records.push_back(r);
        // When the title's zero was the last byte, nothing is left to close the list.
        if (pos >= image_.size())
            return Fail(Message(texts::AreaListWithoutZero));
    }
    return true;
}

} // namespace scenery
