// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/OpenArchive.h"

#include "unlha32/HostPaths.h"
#include "unlha32/UnlhaError.h"

namespace unlha {

OpenedArchive OpenArchive(const std::string& winPath)
{
    const std::filesystem::path host = ResolveOrThrow(winPath);
    std::error_code ec;
    // The error_code form keeps status from throwing. A path that cannot be examined gets an
    // unknown or not-found type, which exists() treats as absent, so it is reported as a missing
    // archive.
    const auto status = std::filesystem::status(host, ec);
    if (!std::filesystem::exists(status))
        throw UnlhaError(UnlhaArchiveMissing, winPath + ": no such archive");
    if (!std::filesystem::is_regular_file(status))
        throw UnlhaError(UnlhaNotAnArchive, winPath + ": not a file");
    return {host, HostFile::OpenRead(host, winPath)};
}

} // namespace unlha
