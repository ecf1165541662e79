// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileops/Archiver.h"

#include <vector>

namespace fileops {
namespace {

// The bound entry point and its owner window, shared by every call below; a null entry means
// unbound.
UnlhaEntry boundEntry = nullptr;
void* boundOwner = nullptr;

// Large enough for the listing of an aircraft archive with many textures.
constexpr uint32_t ListingBufferSize = 256 * 1024;

} // namespace

void BindArchiver(UnlhaEntry entry, void* ownerWindow)
{
    boundEntry = entry;
    // The owner is kept only alongside an entry, so unbinding with null clears both.
    boundOwner = entry ? ownerWindow : nullptr;
}

bool ArchiverBound()
{
    return boundEntry != nullptr;
}

int32_t RunArchiver(const std::string& commandLine)
{
    if (!boundEntry)
        return ArchiverUnavailable;
    return boundEntry(boundOwner, commandLine.c_str(), nullptr, 0);
}

int32_t RunArchiverWithOutput(const std::string& commandLine, std::string& output)
{
    output.clear();
    if (!boundEntry)
        return ArchiverUnavailable;
    // Zero-filled, so the text read back ends at the first zero byte after whatever the archiver
    // wrote.
    std::vector<char> buffer(ListingBufferSize, '\0');
    const int32_t result = boundEntry(boundOwner, commandLine.c_str(), buffer.data(), ListingBufferSize);
    // Copies up to the first zero byte; the archiver's result is returned unchanged either way.
    output.assign(buffer.data());
    return result;
}

} // namespace fileops
