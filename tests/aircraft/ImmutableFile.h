// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Makes a file or folder immutable for the life of the object, so that deleting it
// (or, for a folder, adding to or removing from it) fails even for root, who ignores
// permission bits. Needs a file system with the immutable flag and the right to set it;
// tests skip when Active() is false.

#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace aircrafttest {

class ImmutableFile {
public:
    explicit ImmutableFile(std::filesystem::path path) : path_(std::move(path)) { active_ = SetFlag(true); }
    ~ImmutableFile()
    {
        if (active_)
            SetFlag(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool Active() const { return active_; }

private:
    bool SetFlag(bool on) const
    {
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok;
    }

    std::filesystem::path path_;
    bool active_ = false;
};

} // namespace aircrafttest
