// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/TVis.h"

#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/FileOps.h"
#include "platform/WinPath.h"
#include "scenery/LibraryMessages.h"
#include "scenery/VisImage.h"

#include <algorithm>
#include <cstring>

namespace scenery {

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
        if (!bytes.empty() && pos_ < buffer_.size()) // an empty view may have no data
            std::memcpy(buffer_.data() + pos_, bytes.data(),
                        std::min(bytes.size(), buffer_.size() - pos_));
        pos_ += bytes.size();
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

// Copies a block into its array and returns its length. A block is never larger than
// the array: the image it lies in is no larger.
std::int32_t KeepBlock(std::string_view block, std::array<std::uint8_t, TVis::BufferSize>& array)
{
    if (!block.empty()) // an empty view may have no data to copy from
        std::memcpy(array.data(), block.data(), block.size());
    return static_cast<std::int32_t>(block.size());
}

} // namespace

TVis::TVis() = default;

std::string_view TVis::OldList() const { return AsText(oldList_.data(), oldListLength_); }

std::string_view TVis::TailBlock() const { return AsText(tailBlock_.data(), tailLength_); }

void TVis::Forget()
{
    entries_.clear();
    Modified = false;
    loadFailure_ = {};
    Loaded = false;
    onDisk_.reset();
}

TVis::LoadResult TVis::Load(std::string_view path)
{
    Forget();
    FileName = std::string(path);

    platform::FingerprintedFile file;
    try {
        // One byte more than a library can hold tells an oversized file from a full one.
        file = platform::ReadFingerprinted(path, BufferSize + 1);
    } catch (const platform::FileOpenError&) {
        return LoadResult::CannotOpen;
    }
    const LoadResult result = ReadImage(file.bytes);
    // Taken from the very bytes that were read, so a write by another program between
    // the read and now shows as a change at the next save.
    onDisk_ = file.fingerprint;
    return result;
}

TVis::LoadResult TVis::ReadImage(std::string_view image)
{
    Forget();

    // Every part is checked before anything is taken over, so a refused image leaves
    // the texts and blocks of the last library in place.
    VisImage parts;
    if (!parts.Parse(image)) {
        loadFailure_ = messages::Message(texts::CannotReadLibrary, {FileName, parts.Failure()});
        return LoadResult::Refused;
    }

    Loaded = true;
    Title = std::string(parts.Title);
    Description = std::string(parts.Description);
    oldListLength_ = KeepBlock(parts.OldList, oldList_);
    tailLength_ = KeepBlock(parts.TailBlock, tailBlock_);
    entries_.reserve(parts.Records.size());
    for (const VisImage::Record& r : parts.Records)
        entries_.push_back(std::make_unique<TScenery>(this, std::string(r.Title),
                                                      std::string(r.AreaText), r.State,
                                                      r.Attribute));
    return LoadResult::Ok;
}

void TVis::Save() { SaveAs(FileName); }

messages::Message TVis::CapacityRefusal() const
{
    using messages::Message;
    auto refusal = [](std::string_view text, std::size_t capacity, const Message& name) -> Message {
        if (text.size() > capacity)
            return Message(texts::PartOverCapacity, {name, text.size(), capacity});
        if (text.find('\0') != std::string_view::npos)
            return Message(texts::PartHoldsZero, {name});
        return {};
    };
    Message why = refusal(Title, TitleCapacity, Message(texts::TheLibraryTitle));
    if (why.Empty())
        why = refusal(Description, DescriptionCapacity, Message(texts::TheDescription));
    for (const auto& e : entries_) {
        if (!why.Empty())
            break;
        why = refusal(e->Title, AreaTitleCapacity, Message(texts::AreaTitle, {e->Title}));
        if (why.Empty())
            why = refusal(e->AreaText, AreaTextCapacity, Message(texts::AreaText, {e->Title}));
    }
    return why;
}

TVis::FileImage TVis::WriteImage() const
{
    FileImage image;
    image.Refusal = CapacityRefusal();
    if (!image.Refusal.Empty())
        return image;
    std::array<std::uint8_t, BufferSize> buffer;
    const auto length = static_cast<std::size_t>(BuildImage(buffer));
    if (length > BufferSize)
        image.Refusal = messages::Message(texts::LibraryTooLong, {length, BufferSize});
    else
        image.Bytes.assign(AsText(buffer.data(), static_cast<std::int32_t>(length)));
    return image;
}

void TVis::SaveAs(std::string_view path)
{
    if (!Loaded)
        return;

    const FileImage image = WriteImage();
    if (!image.Refusal.Empty())
        throw platform::FileCreateError(std::string(path), image.Refusal);
    if (Keeper)
        Keeper->BeforeReplacing(history::KeptFile::Library, path);

    // A copy, not a rename, so the path never goes without a library. With no file at
    // the path there is nothing to back up and an older backup is left alone.
    // A read-only library (files copied from a CD often are) is saved like any other
    // and stays read-only, and a read-only backup of an earlier save is replaced: on
    // Windows, renaming the library to its backup never needed write permission.
    if (platform::FileExists(path))
        platform::CopyFile(path, platform::ChangeFileExt(path, ".bk$"), platform::ReadOnlyTarget::Replace);

    platform::ReplaceFile(path, image.Bytes, platform::ReadOnlyTarget::Replace);
    Modified = false;
    FileName = std::string(path);
    // What is on disk now is this image; a file that cannot be read back only means
    // the next save cannot tell whether it was changed, and asks.
    try {
        onDisk_ = platform::FingerprintFile(FileName); // `path` may have viewed the old FileName
    } catch (const platform::FileOpenError&) {
        onDisk_.reset();
    }
}

platform::DiskChange TVis::DiskChangeSinceLoad() const
{
    if (!Loaded)
        return platform::DiskChange::Unchanged;
    if (!onDisk_)
        return platform::FileExists(FileName) ? platform::DiskChange::Changed : platform::DiskChange::Gone;
    return platform::CompareWithDisk(FileName, *onDisk_);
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
    Detach(entry);
}

TVis::Detached TVis::Detach(TScenery* entry)
{
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [entry](const auto& e) { return e.get() == entry; });
    if (it == entries_.end())
        return {};
    Detached detached{static_cast<std::size_t>(it - entries_.begin()), std::move(*it)};
    entries_.erase(it);
    Modified = true;
    return detached;
}

void TVis::Reattach(Detached detached)
{
    if (!detached.entry)
        return;
    const std::size_t at = std::min(detached.index, entries_.size());
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(detached.entry));
    Modified = true;
}

} // namespace scenery
