// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to TVis::Load. Whatever loads must save, and the saved file must
// load again and save to the very same bytes.

#include "platform/Errors.h"
#include "scenery/TVis.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// On tmpfs when there is one, since every save syncs its file. Removed at exit.
class WorkFolder {
public:
    WorkFolder()
    {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("orvik-fuzz-vis-" + std::to_string(getpid()));
        fs::create_directories(path_);
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

const WorkFolder work;

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "round trip failed: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path input = work / "input.vis";
    const fs::path first = work / "first.vis";
    const fs::path second = work / "second.vis";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    auto vis = std::make_unique<TVis>();
    const TVis::LoadResult loaded = vis->Load(input.string());
    if (loaded == TVis::LoadResult::Refused && vis->LoadFailure().empty())
        Fail("refused without a reason");
    if (loaded != TVis::LoadResult::Ok)
        return 0;
    if (size > TVis::BufferSize)
        Fail("loaded a file larger than the buffer");

    // Parts that share bytes in the input are written separately and may not fit.
    auto image = std::make_unique<std::array<std::uint8_t, TVis::BufferSize>>();
    if (static_cast<std::size_t>(vis->BuildImage(*image)) > TVis::BufferSize) {
        try {
            vis->SaveAs(first.string());
        } catch (const platform::FileCreateError&) {
            return 0;
        }
        Fail("saved an image larger than the buffer");
    }

    // A save that fails throws, and the fuzzer reports what escaped.
    vis->SaveAs(first.string());
    const std::string firstImage = ReadAll(first);
    const std::size_t entries = vis->Entries().size();

    if (vis->Load(first.string()) != TVis::LoadResult::Ok)
        Fail("our own file does not load");
    if (vis->Entries().size() != entries)
        Fail("entry count changed");
    vis->SaveAs(second.string());
    if (ReadAll(second) != firstImage)
        Fail("second image differs from the first");
    return 0;
}
