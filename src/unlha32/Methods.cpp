// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/Methods.h"

#include "unlha32/LhDecoder.h"
#include "unlha32/UnlhaError.h"

#include <algorithm>
#include <array>
#include <vector>

namespace unlha {

namespace {

// Copies -lh0- data unchanged, reading at most 64 KiB or what remains of originalSize, whichever
// is smaller, so it never reads past the member. A zero-byte read before the count is reached
// means the packed data is cut short. With originalSize 0 the loop never runs.
void DecodeStored(ByteSource& packed, uint64_t originalSize, ByteSink& out)
{
    std::vector<uint8_t> buffer(64 * 1024);
    uint64_t left = originalSize;
    while (left > 0) {
        const std::size_t got = packed.Read(buffer.data(), static_cast<std::size_t>(std::min<uint64_t>(buffer.size(), left)));
        if (got == 0)
            throw UnlhaError(UnlhaCorruptData, "the stored data ends too early");
        out.Write(buffer.data(), got);
        left -= got;
    }
}

struct Method {
    std::string_view name;
    DecodeFunction decode;
};

// Names are compared exactly and with case, so "-LH5-" finds no decoder.
constexpr std::array<Method, 4> kMethods{{
    {"-lh0-", &DecodeStored},
    {"-lh5-", &LhDecoder<13>::Decode},
    {"-lh6-", &LhDecoder<15>::Decode},
    {"-lh7-", &LhDecoder<16>::Decode},
}};

} // namespace

// Scans the four entries in order and returns null for any other name, including "-lhd-", which
// IsFolderMethod tests on its own.
DecodeFunction FindDecoder(std::string_view method)
{
    for (const Method& m : kMethods)
        if (m.name == method)
            return m.decode;
    return nullptr;
}

bool IsFolderMethod(std::string_view method)
{
    return method == "-lhd-";
}

} // namespace unlha
