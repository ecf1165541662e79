// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/MemberWriter.h"

#include "platform/Crc16.h"
#include "unlha32/HeaderWriter.h"
#include "unlha32/Lh5Encoder.h"
#include "unlha32/LimitedSource.h"
#include "unlha32/UnlhaError.h"

#include <algorithm>
#include <vector>

namespace unlha {

namespace {

// Counts and checksums what the encoder reads.
class CrcSource : public ByteSource {
public:
    explicit CrcSource(ByteSource& inner) : inner_(inner) {}
    std::size_t Read(uint8_t* buffer, std::size_t size) override
    {
        const std::size_t got = inner_.Read(buffer, size);
        crc_.Update(buffer, got);
        // The byte count lets Pack tell a file that grew or shrank while the encoder read it.
        count_ += got;
        return got;
    }
    uint16_t Crc() const { return crc_.Value(); }
    uint64_t Count() const { return count_; }

private:
    ByteSource& inner_;
    platform::Crc16 crc_;
    uint64_t count_ = 0;
};

[[noreturn]] void Changed(const std::string& name)
{
    throw UnlhaError(UnlhaReadError, name + ": the file changed while it was packed");
}

} // namespace

MemberHeader MemberWriter::Pack(HostFile& input, const std::string& name, uint64_t size, int64_t modified,
                                SpillBuffer& packed)
{
    MemberHeader h;
    h.method = "-lh5-";
    h.originalSize = size;
    // Clamped to the unsigned 32-bit range, so a time before 1970 is stored as 0.
    h.modified = std::clamp<int64_t>(modified, 0, 0xFFFFFFFFLL);
    h.level = 2;
    h.path = name;
    // A name too long for a header fails before the file is read.
    HeaderWriter::Level2(h);

    Lh5Encoder encoder;
    CrcSource packedInput(input);
    // Reading one byte past the size tells a file that grew meanwhile.
    LimitedSource bounded(packedInput, size + 1);
    // An empty file is never encoded, and a false result from Encode means the output did not
    // shrink; both fall through to storing.
    if (size > 0 && encoder.Encode(bounded, packed, size)) {
        if (packedInput.Count() != size)
            Changed(name);
        h.packedSize = encoder.PackedSize();
        // The CRC of exactly the bytes the encoder consumed, checked above to number `size`.
        h.crc = packedInput.Crc();
        return h;
    }
    // Does not shrink: store it, reading the file again.
    packed.Clear();
    input.Seek(0);
    platform::Crc16 crc;
    std::vector<uint8_t> buffer(64 * 1024);
    uint64_t left = size;
    while (left > 0) {
        const std::size_t got = input.Read(buffer.data(), static_cast<std::size_t>(std::min<uint64_t>(buffer.size(), left)));
        // Running out before `size` bytes means the file shrank since packing began.
        if (got == 0)
            Changed(name);
        crc.Update(buffer.data(), got);
        packed.Write(buffer.data(), got);
        left -= got;
    }
    uint8_t extra;
    // Any byte past `size` means the file grew.
    if (input.Read(&extra, 1) != 0)
        Changed(name);
    h.method = "-lh0-";
    h.packedSize = size;
    h.crc = crc.Value();
    return h;
}

void MemberWriter::Write(HostFile& archive, const MemberHeader& header, SpillBuffer& packed)
{
    // The header is built again from the final method, size and CRC; Pack built it earlier only to
    // make an overlong name fail before any reading.
    const std::string bytes = HeaderWriter::Level2(header);
    archive.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    packed.CopyTo(archive);
}

} // namespace unlha
