// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileFingerprint.h"

#include "FileIO.h"
#include "WinPath.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

uint64_t HashBytes(std::string_view bytes)
{
    uint64_t hash = 14695981039346656037ULL; // the FNV offset basis
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL; // the FNV prime
    }
    return hash;
}

FileFingerprint FingerprintBytes(std::string_view bytes, int64_t modifiedNs)
{
    return {bytes.size(), modifiedNs, HashBytes(bytes)};
}

FingerprintedFile ReadFingerprinted(std::string_view winPath, std::size_t maxBytes)
{
    int64_t modifiedNs = 0;
    FingerprintedFile file;
    file.bytes = ReadFileBytes(winPath, maxBytes, modifiedNs);
    file.fingerprint = FingerprintBytes(file.bytes, modifiedNs);
    return file;
}

std::optional<FileFingerprint> FingerprintFile(std::string_view winPath)
{
    // Only a name that leads nowhere counts as gone; a file that is there but cannot
    // be read is the reader's error, which names the file and the reason.
    const auto path = ResolvePath(winPath);
    struct stat st;
    if (!path || (stat(path->c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)))
        return std::nullopt;
    return ReadFingerprinted(winPath).fingerprint;
}

DiskChange CompareWithDisk(std::string_view winPath, const FileFingerprint& loaded)
{
    const auto now = FingerprintFile(winPath);
    if (!now)
        return DiskChange::Gone;
    if (now->size != loaded.size || now->hash != loaded.hash)
        return DiskChange::Changed;
    return now->modifiedNs == loaded.modifiedNs ? DiskChange::Unchanged : DiskChange::Touched;
}

} // namespace platform
