// SPDX-License-Identifier: GPL-2.0-or-later
#include "StagedFiles.h"

#include "IoFaults.h"
#include "PathCache.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// Builds the exception from the current errno, so every caller must throw before any other call
// can change errno.
[[noreturn]] void Throw(const char* step)
{
    throw std::system_error(errno, std::generic_category(), step);
}

} // namespace

void WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        // A short write leaves the rest of `data` for the next turn, and an interrupted call is
        // simply repeated.
        const ssize_t written = FaultOr(IoCall::Write, [&] { return write(fd, data.data(), data.size()); });
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Throw("write");
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFileData(int fd)
{
    if (FaultOr(IoCall::Sync, [&] { return fdatasync(fd); }) != 0)
        Throw("flush to disk");
}

void SyncFileSystemOf(const std::filesystem::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Throw("flush to disk");
    const int result = FaultOr(IoCall::Sync, [&] { return syncfs(fd); });
    // The errno of syncfs is saved before close, which may change it, and restored so the thrown
    // error gives the flush's reason.
    const int error = errno;
    close(fd);
    if (result != 0) {
        errno = error;
        Throw("flush to disk");
    }
}

void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (FaultOr(IoCall::Rename,
                [&] { return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); })
        != 0) {
        // EINVAL or ENOSYS means the no-replace rename is not offered here; any other error,
        // EEXIST included, is thrown as it is.
        if (errno != EINVAL && errno != ENOSYS)
            Throw("rename");
        // A file system that cannot promise it in one step (some network and FUSE
        // ones) gets a look first, as the trash does there.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
            errno = EEXIST;
            Throw("rename");
        }
        if (rename(from.c_str(), to.c_str()) != 0)
            Throw("rename");
    }
    // Only a successful rename reaches here; the remembered listings of both folders are told of
    // the move.
    NoteRemoved(from);
    NoteCreated(to);
}

} // namespace platform
