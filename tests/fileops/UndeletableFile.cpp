// SPDX-License-Identifier: GPL-2.0-or-later
#include "UndeletableFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

UndeletableFile::UndeletableFile(std::filesystem::path path)
    : path_(std::move(path))
{
    // Records whether the flag was set, so Active() can tell a test to skip.
    active_ = SetImmutable(true);
}

UndeletableFile::~UndeletableFile()
{
    // Only a flag this object set is cleared, so a file it never locked is left alone.
    if (active_)
        SetImmutable(false);
}

bool UndeletableFile::SetImmutable(bool on) const
{
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the file's other flags are written back as they were
        // read.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace testsupport
