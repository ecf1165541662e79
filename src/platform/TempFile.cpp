// SPDX-License-Identifier: GPL-2.0-or-later
#include "TempFile.h"

#include "Errors.h"
#include "WinPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

TempFile::TempFile(fs::path target, std::string displayName)
    : target_(std::move(target)), displayName_(std::move(displayName))
{
    // A dot name keeps a left-over temporary file out of every file search.
    std::random_device entropy;
    // The name is cut so that a target name near the limit still leaves room for ours.
    std::string stem(1, '.');
    stem.append(target_.filename().string(), 0, 200).push_back('.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = target_.parent_path() / (stem + std::to_string(entropy() % 1000000));
        fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ >= 0 || errno != EEXIST)
            break;
    }
    if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // The file itself may well be writable; what stops us is its folder.
        const std::string folder = ExtractFileDir(displayName_);
        throw FileCreateError(displayName_, "the folder " + (folder.empty() ? target_.parent_path().string() : folder)
                                                + " is not writable");
    }
    if (fd_ < 0)
        Fail("create temporary file");
}

TempFile::~TempFile()
{
    if (fd_ >= 0)
        close(fd_);
    if (!path_.empty())
        unlink(path_.c_str());
}

void TempFile::Write(std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = write(fd_, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("write");
        data.remove_prefix(static_cast<size_t>(written));
    }
}

void TempFile::Fail(const char* step) const
{
    const int error = errno;
    throw FileCreateError(displayName_, std::string(step) + ": " + std::strerror(error));
}

void TempFile::Commit()
{
    if (fsync(fd_) != 0)
        Fail("flush to disk");
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0)
        Fail("close");
    if (rename(path_.c_str(), target_.c_str()) != 0)
        Fail("rename over the target");
    path_.clear();
    // The new content is in place once rename succeeded; a folder that cannot be
    // synced (some file systems refuse) does not make the write a failure.
    const int dir = open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

} // namespace platform
