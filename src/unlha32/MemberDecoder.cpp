// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/MemberDecoder.h"

#include "platform/Crc16.h"
#include "unlha32/HostFile.h"
#include "unlha32/LimitedSource.h"
#include "unlha32/Methods.h"
#include "unlha32/UnlhaError.h"

namespace unlha {

namespace {

// Passes decoded bytes on to the inner sink and keeps their CRC-16, which DecodeMember compares
// with the header's.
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
    platform::Crc16 crc_;
};

} // namespace

uint64_t DecodeMember(ByteSource& archive, const MemberHeader& h, ByteSink& out)
{
    const DecodeFunction decode = FindDecoder(h.method);
    if (decode == nullptr)
        throw UnlhaError(UnlhaUnsupportedMethod, h.path + ": method " + h.method + " is not read");
    // The decoder cannot read past this member's packed bytes into whatever follows in the
    // archive.
    LimitedSource packed(archive, h.packedSize);
    CrcSink checked(out);
    try {
        decode(packed, h.originalSize, checked);
    } catch (const UnlhaError& e) {
        // Keeps the error code and puts the member's path in front of the message.
        throw UnlhaError(e.Code(), h.path + ": " + e.what());
    }
    if (checked.Value() != h.crc)
        throw UnlhaError(UnlhaCrcError, h.path + ": CRC error");
    // The bytes actually consumed are the packed size minus what the limit left unread, which may
    // be less than the packed size.
    return h.packedSize - packed.Left();
}

void DecodeMemberOf(const std::filesystem::path& archive, const std::string& displayName, const MemberHeader& h,
                    ByteSink& out)
{
    HostFile file = HostFile::OpenRead(archive, displayName);
    // Positions this handle, opened for this call alone, at the member's data, so concurrent
    // callers never share a file position.
    file.Seek(h.dataOffset);
    DecodeMember(file, h, out);
}

} // namespace unlha
