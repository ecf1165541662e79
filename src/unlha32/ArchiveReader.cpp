// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/ArchiveReader.h"

#include "unlha32/Crc16.h"
#include "unlha32/HeaderReader.h"
#include "unlha32/LimitedSource.h"
#include "unlha32/Methods.h"
#include "unlha32/UnlhaError.h"

#include <vector>

namespace unlha {

namespace {

class CrcSink : public ByteSink {
public:
    explicit CrcSink(ByteSink& inner) : inner_(inner) {}
    void Write(const uint8_t* data, std::size_t size) override
    {
        crc_.Update(data, size);
        inner_.Write(data, size);
    }
    uint16_t Value() const { return crc_.Value(); }

private:
    ByteSink& inner_;
    Crc16 crc_;
};

} // namespace

ArchiveReader::ArchiveReader(ByteSource& source, uint64_t size) : source_(source), size_(size) {}

void ArchiveReader::SkipData()
{
    if (dataDone_)
        return;
    const uint64_t left = current_->dataOffset + current_->packedSize - offset_;
    if (source_.Skip(left) != left)
        throw UnlhaError(UnlhaReadError, "the archive is shorter than its headers say");
    offset_ += left;
    dataDone_ = true;
}

std::optional<MemberHeader> ArchiveReader::Next()
{
    if (size_ == 0)
        throw UnlhaError(UnlhaNotAnArchive, "the archive file is empty");
    SkipData();
    current_ = HeaderReader::Read(source_, offset_, size_, raw_);
    if (!current_) {
        // The first header decides whether this is an archive at all.
        if (offset_ == 0)
            throw UnlhaError(UnlhaNotAnArchive, "the file holds no member");
        return std::nullopt;
    }
    offset_ = current_->dataOffset;
    dataDone_ = false;
    return current_;
}

void ArchiveReader::Extract(ByteSink& out)
{
    const MemberHeader& h = *current_;
    const DecodeFunction decode = FindDecoder(h.method);
    if (decode == nullptr)
        throw UnlhaError(UnlhaUnsupportedMethod, h.path + ": method " + h.method + " is not read");
    LimitedSource packed(source_, h.packedSize);
    CrcSink checked(out);
    try {
        decode(packed, h.originalSize, checked);
    } catch (const UnlhaError& e) {
        throw UnlhaError(e.Code(), h.path + ": " + e.what());
    }
    if (checked.Value() != h.crc)
        throw UnlhaError(UnlhaCrcError, h.path + ": CRC error");
    offset_ += h.packedSize - packed.Left();
    SkipData();
}

void ArchiveReader::CopyRaw(ByteSink& out)
{
    out.Write(reinterpret_cast<const uint8_t*>(raw_.data()), raw_.size());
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
