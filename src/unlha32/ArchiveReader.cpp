// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/ArchiveReader.h"

#include "unlha32/HeaderReader.h"
#include "unlha32/LimitedSource.h"
#include "unlha32/MemberDecoder.h"
#include "unlha32/UnlhaError.h"

#include <vector>

namespace unlha {

// offset_ counts the bytes consumed from the start of the archive, and dataDone_ starts true, so
// the first Next has no member data to pass over.
ArchiveReader::ArchiveReader(ByteSource& source, uint64_t size) : source_(source), size_(size) {}

void ArchiveReader::SkipData()
{
    if (dataDone_)
        return;
    // This is what is left of the current member's data. Right after Next, offset_ equals
    // dataOffset, so with dataOffset 40 and packedSize 100 it skips 100 bytes and stops at 140,
    // where the next header starts.
    const uint64_t left = current_->dataOffset + current_->packedSize - offset_;
    if (source_.Skip(left) != left)
        throw UnlhaError(UnlhaReadError, "the archive is shorter than its headers say");
    offset_ += left;
    dataDone_ = true;
}

std::optional<MemberHeader> ArchiveReader::Next()
{
    // This check runs on every call, so an empty file fails at once instead of being read as an
    // archive with no members.
    if (size_ == 0)
        throw UnlhaError(UnlhaNotAnArchive, "the archive file is empty");
    SkipData();
    current_ = HeaderReader::Read(source_, offset_, size_, raw_);
    // offset_ is still 0 only when not a single header was read.
    if (!current_) {
        // The first header decides whether this is an archive at all.
        if (offset_ == 0)
            throw UnlhaError(UnlhaNotAnArchive, "the file holds no member");
        return std::nullopt;
    }
    // The header's bytes are already consumed (raw_ keeps them for CopyRaw), so the position is
    // the member's data.
    offset_ = current_->dataOffset;
    dataDone_ = false;
    return current_;
}

void ArchiveReader::Extract(ByteSink& out)
{
    // DecodeMember's count advances the position, and SkipData passes over any packed bytes the
    // decoder left unread.
    offset_ += DecodeMember(source_, *current_, out);
    SkipData();
}

void ArchiveReader::CopyRaw(ByteSink& out)
{
    out.Write(reinterpret_cast<const uint8_t*>(raw_.data()), raw_.size());
    // This caps the copy at packedSize, so the next header is never copied along with this member.
    LimitedSource packed(source_, current_->packedSize);
    std::vector<uint8_t> buffer(64 * 1024);
    for (std::size_t got; (got = packed.Read(buffer.data(), buffer.size())) > 0;)
        out.Write(buffer.data(), got);
    if (packed.Left() != 0)
        throw UnlhaError(UnlhaReadError, current_->path + ": the archive is shorter than its headers say");
    offset_ += current_->packedSize;
    dataDone_ = true;
}

} // namespace unlha
