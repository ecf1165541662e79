// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The two questions about file systems that decide which trash takes a file: which
// file system a folder lies on, and where that file system's top folder (its mount
// point) is. The host answers them from stat and the mount table. Tests answer them
// from a table of their own, since a test cannot mount a file system.

#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace platform {

class TrashVolumes {
public:
    virtual ~TrashVolumes() = default;

    // The device of the file system holding an existing folder (a link is followed);
    // nothing when the folder cannot be examined.
    virtual std::optional<dev_t> DeviceOf(const std::filesystem::path& folder) const = 0;

    // The top folder of the file system holding an absolute path without links;
    // nothing when it is not known.
    virtual std::optional<std::filesystem::path> TopDirOf(const std::filesystem::path& path) const = 0;
};

// The host's answers: stat for the device, /proc/self/mountinfo for the top folder.
const TrashVolumes& HostTrashVolumes();

// The mount point in a mountinfo text (the fifth field of each line, with the octal
// escapes "\040" and the like undone) that holds `path` and is the longest such;
// nothing when no line holds it. `path` must be absolute and without links.
std::optional<std::filesystem::path> MountPointFor(std::string_view mountinfo, const std::filesystem::path& path);

} // namespace platform
