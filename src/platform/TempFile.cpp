// SPDX-License-Identifier: GPL-2.0-or-later
#include "TempFile.h"

#include "Errors.h"
#include "IoFaults.h"
#include "PlatformMessages.h"
#include "WinPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

[[noreturn]] void Rethrow(const std::string& displayName, const PendingFileError& e)
{
    // "step: reason", as the other failures of a replace read.
    throw FileCreateError(displayName, messages::Message(e.Step(), {e.code().message()}));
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
            throw PendingFileError(errno, texts::CreateTemporaryFileFailed);
        }
        return PendingFile(folder, 0644);
    } catch (const PendingFileError& e) {
        const int error = e.code().value();
        if (error == EACCES || error == EPERM || error == EROFS) {
            // The file itself may well be writable; what stops us is its folder.
            const std::string shown = ExtractFileDir(displayName_);
            throw FileCreateError(displayName_, messages::Message(texts::FolderNotWritable,
                                                                  {shown.empty() ? folder.string() : shown}));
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
            Fail(texts::WriteFailed);
        data.remove_prefix(static_cast<size_t>(written));
    }
}

void TempFile::Fail(const messages::Text& step) const
{
    const int error = errno;
    throw FileCreateError(displayName_, messages::Message(step, {std::string(std::strerror(error))}));
}

void TempFile::Commit()
{
    if (FaultOr(IoCall::Sync, [&] { return fsync(Descriptor()); }) != 0)
        Fail(texts::FlushFailed);
    try {
        if (const int error = InjectedFault(IoCall::Rename)) {
            errno = error;
            throw PendingFileError(errno, texts::RenameOverTargetFailed);
        }
        file_.Place(target_);
    } catch (const PendingFileError& e) {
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
