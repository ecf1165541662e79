// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/VisImage.h"

#include "scenery/VisFormat.h"

#include <utility>

namespace scenery {

using namespace visformat;

bool VisImage::Parse(std::string_view image)
{
    image_ = image;
    failure_.clear();
    Title = Description = OldList = TailBlock = {};
    Records.clear();

    if (image.size() > MaxFileSize)
        return Fail("the file is " + std::to_string(image.size()) +
                    " bytes long; a scenery library holds at most " +
                    std::to_string(MaxFileSize) + " bytes");
    if (image.size() < HeaderSize)
        return Fail("the file is " + std::to_string(image.size()) +
                    " bytes long, shorter than the " + std::to_string(HeaderSize) +
                    "-byte header");

    std::size_t next = 0;
    return ReadText(Word(TitleWord), TitleCapacity, [] { return "the library title"; }, Title,
                    next) &&
           ReadText(Word(DescriptionWord), DescriptionCapacity,
                    [] { return "the description"; }, Description, next) &&
           ReadBlock(OldListWord, "the old list", OldList) &&
           ReadBlock(TailBlockWord, "the tail block", TailBlock) && ReadAreaList();
}

std::size_t VisImage::Word(std::size_t offset) const
{
    return static_cast<unsigned char>(image_[offset]) |
           static_cast<std::size_t>(static_cast<unsigned char>(image_[offset + 1])) << 8;
}

bool VisImage::Fail(std::string reason)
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
    auto at = [&] { return std::string(name()) + " at offset " + std::to_string(offset); };
    if (offset >= image_.size())
        return Fail(at() + " lies outside the file (" + std::to_string(image_.size()) +
                    " bytes)");
    const std::size_t end = image_.find('\0', offset);
    if (end == std::string_view::npos)
        return Fail(at() + " runs to the end of the file without its closing zero byte");
    if (end - offset > capacity)
        return Fail(at() + " is " + std::to_string(end - offset) + " bytes long, more than " +
                    std::to_string(capacity));
    text = image_.substr(offset, end - offset);
    next = end + 1;
    return true;
}

// A block ends at the first pair of zero bytes; single zero bytes are part of it.
bool VisImage::ReadBlock(std::size_t wordOffset, const char* what, std::string_view& block)
{
    const std::size_t offset = Word(wordOffset);
    if (offset == 0)
        return true;
    auto at = [&] { return std::string(what) + " at offset " + std::to_string(offset); };
    if (offset >= image_.size())
        return Fail(at() + " lies outside the file (" + std::to_string(image_.size()) +
                    " bytes)");
    if (image_[offset] == '\0')
        return true;
    const std::size_t end = image_.find(std::string_view("\0\0", 2), offset + 1);
    if (end == std::string_view::npos)
        return Fail(at() + " runs to the end of the file without its two closing zero bytes");
    block = image_.substr(offset, end - offset);
    return true;
}

bool VisImage::ReadAreaList()
{
    std::size_t pos = Word(AreaListWord);
    if (pos >= image_.size())
        return Fail("the area list at offset " + std::to_string(pos) +
                    " lies outside the file (" + std::to_string(image_.size()) + " bytes)");
    // Any non-zero marker starts a record; the simulator's own files use 1.
    while (image_[pos] != '\0') {
        const std::size_t start = pos;
        auto record = [this] { return "area record " + std::to_string(Records.size() + 1); };
        if (pos + 3 > image_.size())
            return Fail(record() + " at offset " + std::to_string(start) +
                        " runs to the end of the file");
        Record r{static_cast<std::uint8_t>(image_[pos + 1]),
                 static_cast<std::uint8_t>(image_[pos + 2]), {}, {}};
        if (!ReadText(pos + 3, AreaTextCapacity, [&] { return record() + ": its area text"; },
                      r.AreaText, pos) ||
            !ReadText(pos, AreaTitleCapacity, [&] { return record() + ": its title"; }, r.Title,
                      pos))
            return false;
        Records.push_back(r);
        if (pos >= image_.size())
            return Fail("the area list runs to the end of the file without its closing "
                        "zero byte");
    }
    return true;
}

} // namespace scenery
