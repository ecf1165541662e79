// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Windows-style file attributes on a host file system.
// Hidden: the name starts with "." or the hidden bit of the user.DOSATTRIB extended
// attribute (as Wine writes it) is set. System: that attribute's system bit.
// Read-only: the owner has no write permission, or the attribute's read-only bit.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace platform {

enum FileAttribute : uint32_t {
    AttrReadOnly = 0x01,
    AttrHidden = 0x02,
    AttrSystem = 0x04,
    AttrDirectory = 0x10,
    AttrArchive = 0x20,
    AttrNormal = 0x80,
};

// What a write over an existing read-only file does. Windows refuses it, and so does
// this layer unless the caller asks otherwise: a file the user made read-only is not
// to be written over by accident. Replace is for a file the program renames away
// first on Windows, which works whatever the attribute (the scenery library).
enum class ReadOnlyTarget { Refuse, Replace };

// The attributes of an existing file or folder; nothing when it does not exist.
std::optional<uint32_t> GetFileAttributes(std::string_view winPath);

// The same for a host path (a symbolic link counts as what it leads to). `size`, when
// given, receives the file's size (0 for a folder).
std::optional<uint32_t> HostFileAttributes(const std::filesystem::path& hostPath, uint64_t* size = nullptr);

// The same from what stat gave for a host file, the file's own name and its host path
// (for the extended attribute), for callers that have already examined the file.
uint32_t AttributesFromStat(const struct stat& st, std::string_view name, const char* hostPath,
                            uint64_t* size = nullptr);

// The bits of the user.DOSATTRIB extended attribute; nothing when the file has none
// or the file system keeps no extended attributes.
std::optional<uint32_t> ReadDosAttributes(const std::filesystem::path& hostPath);

// The same for a file the caller holds open, read through its descriptor without
// resolving its path again.
std::optional<uint32_t> ReadDosAttributes(int descriptor);

// Clears read-only, hidden, system and archive: restores the owner's write permission
// and clears the extended attribute's bits. Returns false on failure.
bool SetFileAttributesNormal(std::string_view winPath);

} // namespace platform
