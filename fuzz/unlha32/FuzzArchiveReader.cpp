// SPDX-License-Identifier: GPL-2.0-or-later
// The archive reader and the decoders on arbitrary bytes: any result but a crash, a
// hang or a sanitizer report is fine. Input that starts like a member header ("-" at
// offsets 2 and 6, as every level has) is walked as an archive (headers, data, CRCs,
// folder entries skipped, every extracted member through the MacBinary check), so the seed archives keep
// their structure under mutation; anything else feeds one decoder directly with a
// claimed size, so the bit streams get mutated without headers in the way.

#include "unlha32/ArchiveReader.h"
#include "unlha32/MacBinary.h"
#include "unlha32/MemberName.h"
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
    while (const auto h = reader.Next()) {
        if (unlha::IsFolderEntry(*h))
            continue; // extraction skips them
        if (extract) {
            unlha::MacBinarySink dataFork(sink, unlha::BareName(h->path), h->originalSize);
            reader.Extract(dataFork);
            dataFork.Finish();
        } else {
            reader.CopyRaw(sink);
        }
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
        if (size > 6 && data[2] == '-' && data[6] == '-')
            WalkArchive(bytes);
        else
            DecodeStream(bytes);
    } catch (const unlha::UnlhaError&) {
    } catch (const CappedSink::Full&) {
    }
    return 0;
}
