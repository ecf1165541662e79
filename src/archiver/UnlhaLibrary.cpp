// SPDX-License-Identifier: GPL-2.0-or-later
#include "archiver/UnlhaLibrary.h"

#include "platform/PathCache.h"

#include <utility>
#include <vector>

namespace archiver {
namespace {

// Large enough for the listing of an aircraft archive with many textures.
constexpr uint32_t OutputBufferSize = 256 * 1024;

} // namespace

UnlhaLibrary::UnlhaLibrary(const std::string& windowsName, void* ownerWindow)
    : library_(platform::LoadLibrary(windowsName.c_str()))
    , entry_(reinterpret_cast<Entry>(platform::GetProcAddress(library_, "Unlha")))
    , owner_(ownerWindow)
{
}

UnlhaLibrary::~UnlhaLibrary()
{
    Unload();
}

UnlhaLibrary::UnlhaLibrary(UnlhaLibrary&& other) noexcept
    : library_(std::exchange(other.library_, nullptr))
    , entry_(std::exchange(other.entry_, nullptr))
    , owner_(std::exchange(other.owner_, nullptr))
{
}

UnlhaLibrary& UnlhaLibrary::operator=(UnlhaLibrary&& other) noexcept
{
    if (this != &other) {
        Unload();
        library_ = std::exchange(other.library_, nullptr);
        entry_ = std::exchange(other.entry_, nullptr);
        owner_ = std::exchange(other.owner_, nullptr);
    }
    return *this;
}

void UnlhaLibrary::Unload() noexcept
{
    // The entry point goes first: nothing may be called once the library is gone.
    entry_ = nullptr;
    owner_ = nullptr;
    platform::FreeLibrary(std::exchange(library_, nullptr));
}

int32_t UnlhaLibrary::Run(const std::string& commandLine)
{
    if (!entry_)
        return ArchiverUnavailable;
    const int32_t result = entry_(owner_, commandLine.c_str(), nullptr, 0);
    // The library changes folders through its own copy of the platform code, which
    // tells nothing to the listings remembered here.
    platform::ForgetListings();
    return result;
}

int32_t UnlhaLibrary::RunWithOutput(const std::string& commandLine, std::string& output)
{
    output.clear();
    if (!entry_)
        return ArchiverUnavailable;
    std::vector<char> buffer(OutputBufferSize, '\0');
    const int32_t result = entry_(owner_, commandLine.c_str(), buffer.data(), OutputBufferSize);
    platform::ForgetListings();
    output.assign(buffer.data());
    return result;
}

} // namespace archiver
