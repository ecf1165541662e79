// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/TVis.h"

#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/FileOps.h"
#include "platform/WinPath.h"
#include "scenery/VisImage.h"

#include <algorithm>

using namespace visformat;

namespace {

// Writes the image front to back and counts past the buffer's end instead of writing
// there, so an oversized image is measured without overrunning anything.
class ImageWriter {
public:
    explicit ImageWriter(std::span<std::uint8_t, TVis::BufferSize> buffer) : buffer_(buffer) {}

    std::size_t Pos() const { return pos_; }

    void Byte(std::uint8_t b)
    {
        if (pos_ < buffer_.size())
            buffer_[pos_] = b;
        ++pos_;
    }

    void Bytes(std::string_view bytes)
    {
        for (char c : bytes)
            Byte(static_cast<std::uint8_t>(c));
    }

    void Text(std::string_view text)
    {
        Bytes(text);
        Byte(0);
    }

    // A block is closed by two zero bytes; an empty one is a single zero byte.
    void Block(std::string_view block)
    {
        Bytes(block);
        Byte(0);
        if (!block.empty())
            Byte(0);
    }

    // Stores a 16-bit number into the header. Positions past 0xFFFF only occur in an
    // image that is refused for its size, so the truncation is never written out.
    void Word(std::size_t at, std::size_t value)
    {
        buffer_[at] = static_cast<std::uint8_t>(value & 0xFF);
        buffer_[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }

    void MarkPart(std::size_t word) { Word(word, pos_); }

private:
    std::span<std::uint8_t, TVis::BufferSize> buffer_;
    std::size_t pos_ = 0;
};

std::string_view AsText(const std::uint8_t* bytes, std::int32_t length)
{
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)};
}

} // namespace

TVis::TVis() = default;

std::string_view TVis::OldList() const { return AsText(oldList_.data(), oldListLength_); }

std::string_view TVis::TailBlock() const { return AsText(tailBlock_.data(), tailLength_); }

TVis::LoadResult TVis::Load(std::string_view path)
{
    entries_.clear();
    Modified = false;
    FileName = std::string(path);
    loadFailure_.clear();
    Loaded = false;

    std::string image;
    try {
        // One byte more than a library can hold tells an oversized file from a full one.
        image = platform::ReadFileBytes(path, BufferSize + 1);
    } catch (const platform::FileOpenError&) {
        return LoadResult::CannotOpen;
    }

    // Every part is checked before anything is taken over, so a refused file leaves
    // the texts and blocks of the last library in place.
    VisImage parts;
    if (!parts.Parse(image)) {
        loadFailure_ = "Cannot read the scenery library \"" + FileName + "\": " +
                       parts.Failure() + ".";
        return LoadResult::Refused;
    }

    Loaded = true;
    Title = std::string(parts.Title);
    Description = std::string(parts.Description);
    std::copy(parts.OldList.begin(), parts.OldList.end(), oldList_.begin());
    oldListLength_ = static_cast<std::int32_t>(parts.OldList.size());
    std::copy(parts.TailBlock.begin(), parts.TailBlock.end(), tailBlock_.begin());
    tailLength_ = static_cast<std::int32_t>(parts.TailBlock.size());
    entries_.reserve(parts.Records.size());
    for (const VisImage::Record& r : parts.Records)
        entries_.push_back(std::make_unique<TScenery>(this, std::string(r.Title),
                                                      std::string(r.AreaText), r.State,
                                                      r.Attribute));
    return LoadResult::Ok;
}

void TVis::Save() { SaveAs(FileName); }

void TVis::CheckCapacities(std::string_view path) const
{
    auto check = [&](std::string_view text, std::size_t capacity, const std::string& what) {
        if (text.size() > capacity)
            throw platform::FileCreateError(std::string(path),
                                            what + " is " + std::to_string(text.size()) +
                                                " bytes long; the file holds at most " +
                                                std::to_string(capacity));
        if (text.find('\0') != std::string_view::npos)
            throw platform::FileCreateError(std::string(path), what + " holds a zero byte");
    };
    check(Title, TitleCapacity, "the library title");
    check(Description, DescriptionCapacity, "the description");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::string what = "the area \"" + entries_[i]->Title + "\"";
        check(entries_[i]->Title, AreaTitleCapacity, what + "'s title");
        check(entries_[i]->AreaText, AreaTextCapacity, what + "'s area text");
    }
}

void TVis::SaveAs(std::string_view path)
{
    if (!Loaded)
        return;

    CheckCapacities(path);
    std::array<std::uint8_t, BufferSize> buffer;
    const int length = BuildImage(buffer);
    if (static_cast<std::size_t>(length) > BufferSize)
        throw platform::FileCreateError(std::string(path),
                                        "the library would be " + std::to_string(length) +
                                            " bytes long; the file holds at most " +
                                            std::to_string(BufferSize));

    // A copy, not a rename, so the path never goes without a library. With no file at
    // the path there is nothing to back up and an older backup is left alone.
    // A read-only library (files copied from a CD often are) is saved like any other
    // and stays read-only, and a read-only backup of an earlier save is replaced: on
    // Windows, renaming the library to its backup never needed write permission.
    if (platform::FileExists(path))
        platform::CopyFile(path, platform::ChangeFileExt(path, ".bk$"), platform::ReadOnlyTarget::Replace);

    platform::ReplaceFile(path, AsText(buffer.data(), length), platform::ReadOnlyTarget::Replace);
    Modified = false;
    FileName = std::string(path);
}

int TVis::BuildImage(std::span<std::uint8_t, BufferSize> buffer) const
{
    ImageWriter out(buffer);
    for (std::size_t i = 0; i < HeaderSize; ++i)
        out.Byte(0);
    buffer[2] = 'M';
    buffer[3] = 'R';
    buffer[32] = 0x76;

    out.MarkPart(TitleWord);
    out.Text(Title);
    out.MarkPart(DescriptionWord);
    out.Text(Description);
    out.MarkPart(FixedBlockWord);
    for (std::uint8_t b : FixedBlock)
        out.Byte(b);
    out.MarkPart(OldListWord);
    out.Block(SaveOldList ? OldList() : std::string_view{});
    out.MarkPart(AreaListWord);
    for (const auto& e : entries_) {
        out.Byte(RecordMarker);
        out.Byte(e->Attribute);
        out.Byte(e->State);
        out.Text(e->AreaText);
        out.Text(e->Title);
    }
    out.Byte(0);
    out.MarkPart(TailBlockWord);
    out.Block(TailBlock());
    out.Word(LengthWord, out.Pos());
    return static_cast<int>(out.Pos());
}

void TVis::Remove(TScenery* entry)
{
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [entry](const auto& e) { return e.get() == entry; });
    if (it == entries_.end())
        return;
    entries_.erase(it);
    Modified = true;
}
