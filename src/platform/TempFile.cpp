// SPDX-License-Identifier: GPL-2.0-or-later
#include "TempFile.h"

#include "Errors.h"
#include "IoFaults.h"
#include "WinPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

[[noreturn]] void Rethrow(const std::string& displayName, const std::system_error& e)
{
    // what() is "step: reason", as the other failures of a replace read.
    throw FileCreateError(displayName, e.what());
}

} // namespace

TempFile::TempFile(fs::path target, std::string displayName)
    : target_(std::move(target)), displayName_(std::move(displayName)), file_(Open(target_.parent_path()))
{
}

PendingFile TempFile::Open(const fs::path& folder) const
{
    try {
        if (const int error = InjectedFault(IoCall::Open)) {
            errno = error;
            throw std::system_error(errno, std::generic_category(), "create temporary file");
        }
        return PendingFile(folder, 0644);
    } catch (const std::system_error& e) {
        const int error = e.code().value();
        if (error == EACCES || error == EPERM || error == EROFS) {
            // The file itself may well be writable; what stops us is its folder.
            const std::string shown = ExtractFileDir(displayName_);
            throw FileCreateError(displayName_, "the folder " + (shown.empty() ? folder.string() : shown)
                                                    + " is not writable");
        }
        Rethrow(displayName_, e);
    }
}

TempFile::~TempFile() = default;

void TempFile::Write(std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = FaultOr(IoCall::Write, [&] { return write(Descriptor(), data.data(), data.size()); });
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
    if (FaultOr(IoCall::Sync, [&] { return fsync(Descriptor()); }) != 0)
        Fail("flush to disk");
    try {
        if (const int error = InjectedFault(IoCall::Rename)) {
            errno = error;
            throw std::system_error(errno, std::generic_category(), "rename over the target");
        }
        file_.Place(target_);
    } catch (const std::system_error& e) {
        Rethrow(displayName_, e);
    }
    // The new content is in place once rename succeeded; a folder that cannot be
    // synced (some file systems refuse) does not make the write a failure.
    const int dir = open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

} // namespace platform
