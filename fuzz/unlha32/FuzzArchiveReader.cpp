// SPDX-License-Identifier: GPL-2.0-or-later
// The archive reader and the decoders on arbitrary bytes: any result but a crash, a
// hang or a sanitizer report is fine. The first byte picks the path: odd walks the input
// as an archive (headers, data, CRCs), even feeds it to one decoder directly with a
// claimed size, so the bit streams get mutated without headers in the way.

#include "unlha32/ArchiveReader.h"
#include "unlha32/MemorySource.h"
#include "unlha32/Methods.h"
#include "unlha32/UnlhaError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Output is counted, not kept; past a limit the run stops, since a few bytes of a valid
// stream may rightly claim gigabytes.
class CappedSink : public unlha::ByteSink {
public:
    struct Full {};
    void Write(const uint8_t*, std::size_t size) override
    {
        total_ += size;
        if (total_ > (uint64_t{1} << 20))
            throw Full{};
    }

private:
    uint64_t total_ = 0;
};

void WalkArchive(std::string_view bytes)
{
    unlha::MemorySource source(bytes);
    unlha::ArchiveReader reader(source, bytes.size());
    CappedSink sink;
    bool extract = true;
    while (reader.Next()) {
        if (extract)
            reader.Extract(sink);
        else
            reader.CopyRaw(sink);
        extract = !extract;
    }
}

void DecodeStream(std::string_view bytes)
{
    static constexpr const char* kMethods[] = {"-lh5-", "-lh6-", "-lh7-", "-lh0-"};
    if (bytes.size() < 4)
        return;
    const auto method = kMethods[static_cast<uint8_t>(bytes[1]) % 4];
    const uint32_t size = static_cast<uint8_t>(bytes[2]) | (static_cast<uint8_t>(bytes[3]) << 8);
    unlha::MemorySource source(bytes.substr(4));
    CappedSink sink;
    unlha::FindDecoder(method)(source, size, sink);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        if (data[0] & 1)
            WalkArchive(bytes.substr(1));
        else
            DecodeStream(bytes);
    } catch (const unlha::UnlhaError&) {
    } catch (const CappedSink::Full&) {
    }
    return 0;
}
