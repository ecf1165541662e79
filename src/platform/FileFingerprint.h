// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a file was when the program loaded it, so that a save can tell whether another
// program changed the file since: its size, its modification time and a hash of its
// bytes. The hash is FNV-1a of 64 bits: it guards against accidents (an editor or the
// simulator writing the file), not against anyone forging a collision, and the files
// it is taken of are small enough that a simple byte loop costs nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FileFingerprint {
    uint64_t size = 0;       // the number of bytes hashed: the file's size when all was read
    int64_t modifiedNs = 0;  // its modification time, nanoseconds since the epoch
    uint64_t hash = 0;       // HashBytes of its content
    bool operator==(const FileFingerprint&) const = default;
};

// FNV-1a, 64 bits, of the bytes.
uint64_t HashBytes(std::string_view bytes);

// The fingerprint of bytes held in memory that were read from a file whose
// modification time was `modifiedNs`; the size is that of the bytes.
FileFingerprint FingerprintBytes(std::string_view bytes, int64_t modifiedNs);

// A file's content and its fingerprint, taken from one opening of the file.
struct FingerprintedFile {
    std::string bytes;
    FileFingerprint fingerprint;
};

// Reads at most maxBytes of a file (as ReadFileBytes) and fingerprints what was read.
// The time is the one the file had before the read (FileIO.h), so a write during the
// read shows as a change later. A file longer than maxBytes gets a fingerprint of its
// first maxBytes that matches no file on disk. Throws FileOpenError naming the file.
FingerprintedFile ReadFingerprinted(std::string_view winPath, std::size_t maxBytes = std::string::npos);

// The fingerprint of a file as it is now, reading all of it; nothing when no file of
// that name is there. Throws FileOpenError when it is there but cannot be read.
std::optional<FileFingerprint> FingerprintFile(std::string_view winPath);

enum class DiskChange {
    Unchanged,  // size, time and bytes are those loaded
    Touched,    // the bytes are those loaded, the time moved: the same content was
                // written again or the file was touched; saving over it loses nothing
    Changed,    // the bytes differ from those loaded
    Gone,       // no file of that name is there any more
};

// Compares the file on disk with the fingerprint taken when it was loaded. Throws
// FileOpenError when the file is there but cannot be read.
DiskChange CompareWithDisk(std::string_view winPath, const FileFingerprint& loaded);

} // namespace platform
