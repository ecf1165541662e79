// SPDX-License-Identifier: GPL-2.0-or-later
#include "PendingFile.h"

#include "OwnTemps.h"
#include "PlatformMessages.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace platform {

PendingFileError::PendingFileError(int error, const messages::Text& step)
    : std::system_error(error, std::generic_category(),
                        std::string(step.english).substr(0, std::string_view(step.english).rfind(": %1")))
    , step_(&step)
{
}

namespace {

[[noreturn]] void Throw(const messages::Text& step)
{
    throw PendingFileError(errno, step);
}

std::string ProcEntry(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

PendingFile::PendingFile(const fs::path& folder, unsigned mode) : folder_(folder)
{
    SweepLeftoversOnce(folder_);
    const fs::path where = folder_.empty() ? fs::path(".") : folder_;
    // An unnamed file is named through /proc/self/fd: without /proc (some chroots)
    // it could never be named.
    static const bool canName = access("/proc/self/fd", X_OK) == 0;
    if (canName) {
        fd_ = open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            Throw(texts::CreateTemporaryFileFailed);
    }
    while (fd_ < 0) {
        // No unnamed files here (an older kernel, a network or FUSE file system).
        fs::path name = NewTempName(folder_);
        fd_ = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0)
            name_ = std::move(name);
        else if (errno != EEXIST)
            Throw(texts::CreateTemporaryFileFailed);
    }
    // Held while we write: a run that finds the name does not take the file for a
    // leftover, whatever it makes of our process id.
    flock(fd_, LOCK_EX | LOCK_NB);
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : folder_(std::move(other.folder_)), name_(std::exchange(other.name_, {})), fd_(std::exchange(other.fd_, -1))
{
}

PendingFile::~PendingFile()
{
    if (!name_.empty())
        unlink(name_.c_str());
    Close();
}

void PendingFile::Close()
{
    if (fd_ >= 0)
        close(std::exchange(fd_, -1));
}

fs::path PendingFile::OpenPath() const
{
    return name_.empty() ? fs::path(ProcEntry(fd_)) : name_;
}

void PendingFile::GiveTemporaryName(const messages::Text& step)
{
    while (name_.empty()) {
        fs::path name = NewTempName(folder_);
        if (linkat(AT_FDCWD, ProcEntry(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            name_ = std::move(name);
        else if (errno != EEXIST)
            Throw(step);
    }
}

void PendingFile::Place(const fs::path& target)
{
    // A link cannot replace a file: the complete file gets a temporary name of ours,
    // which the rename then puts over the target in one step.
    GiveTemporaryName(texts::RenameOverTargetFailed);
    if (rename(name_.c_str(), target.c_str()) != 0)
        Throw(texts::RenameOverTargetFailed);
    name_.clear();
}

void PendingFile::KeepAs(const fs::path& name)
{
    if (name_.empty()) {
        if (linkat(AT_FDCWD, ProcEntry(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
            Throw(texts::NameTemporaryFileFailed);
    } else {
        if (rename(name_.c_str(), name.c_str()) != 0)
            Throw(texts::NameTemporaryFileFailed);
        name_.clear();
    }
    Close();
}

} // namespace platform
