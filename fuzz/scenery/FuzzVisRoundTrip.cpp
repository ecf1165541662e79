// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the scenery library reader. Whatever reads must write, and the
// written image must read back to the same library and write to the very same bytes.
// Everything happens in memory; the file shell around it (backup, atomic replace) has
// tests of its own.

#include "scenery/TVis.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "round trip failed: %s\n", what);
    std::abort();
}

// Everything a library holds that its file keeps; the markers are rewritten as 1 and
// are not part of the model.
bool SameLibrary(const scenery::TVis& a, const scenery::TVis& b)
{
    if (a.Title != b.Title || a.Description != b.Description || a.OldList() != b.OldList() ||
        a.TailBlock() != b.TailBlock() || a.Entries().size() != b.Entries().size())
        return false;
    for (std::size_t i = 0; i < a.Entries().size(); ++i) {
        const scenery::TScenery& x = *a.Entries()[i];
        const scenery::TScenery& y = *b.Entries()[i];
        if (x.Title != y.Title || x.AreaText != y.AreaText || x.State != y.State ||
            x.Attribute != y.Attribute)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two libraries for the whole run: each holds two 30 KiB blocks, and a read that
    // succeeds sets everything the checks below compare, whatever it held before.
    static const auto first = std::make_unique<scenery::TVis>();
    static const auto second = std::make_unique<scenery::TVis>();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const scenery::TVis::LoadResult read = first->ReadImage(input);
    if (read == scenery::TVis::LoadResult::Refused && first->LoadFailure().Empty())
        Fail("refused without a reason");
    if (read != scenery::TVis::LoadResult::Ok)
        return 0;
    if (size > scenery::TVis::BufferSize)
        Fail("read an image larger than the buffer");

    // Parts that share bytes in the input are written separately and may not fit; that,
    // and nothing else, may keep a library that was read from being written.
    const scenery::TVis::FileImage image = first->WriteImage();
    if (!image.Refusal.Empty()) {
        static std::array<std::uint8_t, scenery::TVis::BufferSize> buffer;
        if (static_cast<std::size_t>(first->BuildImage(buffer)) <= scenery::TVis::BufferSize)
            Fail("refused an image that fits");
        return 0;
    }
    if (image.Bytes.empty() || image.Bytes.size() > scenery::TVis::BufferSize)
        Fail("wrote no image, or one larger than the buffer");

    if (second->ReadImage(image.Bytes) != scenery::TVis::LoadResult::Ok)
        Fail("our own image does not read");
    if (!SameLibrary(*first, *second))
        Fail("the library read back differs from the one written");
    if (second->WriteImage().Bytes != image.Bytes)
        Fail("second image differs from the first");
    return 0;
}
