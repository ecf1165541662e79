// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/HostFile.h"

#include "unlha32/UnlhaError.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace unlha {

HostFile::HostFile(std::FILE* file, std::string displayName, bool writing, std::optional<platform::PendingFile> pending)
    : file_(file), displayName_(std::move(displayName)), writing_(writing), pending_(std::move(pending))
{
}

// Takes over the stream and pending file, leaving `other` with a null `file_` so its destructor
// closes nothing.
HostFile::HostFile(HostFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      displayName_(std::move(other.displayName_)),
      writing_(other.writing_),
      pending_(std::move(other.pending_))
{
    // A moved-from optional stays engaged, so it is reset here to leave `other` with no pending
    // file at all.
    other.pending_.reset();
}

HostFile::~HostFile()
{
    // `file_` is null after Close, SyncAndClose or a move; a failure of this last close is not
    // reported.
    if (file_ != nullptr)
        std::fclose(file_);
}

HostFile HostFile::OpenRead(const std::filesystem::path& path, const std::string& displayName)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        throw UnlhaError(UnlhaReadError, displayName + ": cannot open (" + std::strerror(errno) + ")");
    return HostFile(f, displayName, false);
}

HostFile HostFile::CreateTemp(const std::filesystem::path& folder, const std::string& displayName)
{
    // Builds the error from an errno value, for both a failed dup or fdopen and a system_error
    // thrown by PendingFile.
    auto fail = [&](int error) {
        return UnlhaError(UnlhaWriteError, displayName + ": cannot create (" + std::strerror(error) + ")");
    };
    try {
        platform::PendingFile pending(folder);
        // The stream has a descriptor of its own: the pending file's stays open to
        // name the file after the stream is closed.
        const int fd = ::dup(pending.Descriptor());
        // fdopen takes the descriptor over only on success, so a failed fdopen leaves `fd` to be
        // closed here; errno is saved first because close may change it.
        std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "w+b");
        if (f == nullptr) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            throw fail(error);
        }
        return HostFile(f, displayName, true, std::move(pending));
    } catch (const std::system_error& e) {
        throw fail(e.code().value());
    }
}

void HostFile::Fail(const char* step) const
{
    throw UnlhaError(writing_ ? UnlhaWriteError : UnlhaReadError,
                     displayName_ + ": " + step + " failed (" + std::strerror(errno) + ")");
}

std::size_t HostFile::Read(uint8_t* buffer, std::size_t size)
{
    // A short count at the end of the file is no error: only ferror tells a failure from the end,
    // so reading at the end returns 0.
    const std::size_t got = std::fread(buffer, 1, size, file_);
    if (got < size && std::ferror(file_))
        Fail("reading");
    return got;
}

uint64_t HostFile::Skip(uint64_t size)
{
    const uint64_t here = Tell();
    const uint64_t end = Size();
    // The move stops at the end: at 100 of a 150-byte file, skipping 80 goes to 150 and returns
    // 50; past the end it moves nothing.
    const uint64_t to = here + std::min(size, end > here ? end - here : 0);
    Seek(to);
    return to - here;
}

void HostFile::Write(const uint8_t* data, std::size_t size)
{
    if (size != 0 && std::fwrite(data, 1, size, file_) != size)
        Fail("writing");
}

uint64_t HostFile::Tell()
{
    const off_t at = ftello(file_);
    if (at < 0)
        Fail("seeking");
    return static_cast<uint64_t>(at);
}

void HostFile::Seek(uint64_t offset)
{
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0)
        Fail("seeking");
}

uint64_t HostFile::Size()
{
    const uint64_t here = Tell();
    // The position is put back after measuring; if a seek fails, it may be left at the end.
    if (fseeko(file_, 0, SEEK_END) != 0)
        Fail("seeking");
    const uint64_t size = Tell();
    Seek(here);
    return size;
}

void HostFile::TruncateHere()
{
    const uint64_t here = Tell();
    // The flush must come before ftruncate, or buffered bytes written later could land past the
    // cut.
    if (std::fflush(file_) != 0 || ftruncate(fileno(file_), static_cast<off_t>(here)) != 0)
        Fail("writing");
}

void HostFile::Close()
{
    if (std::fflush(file_) != 0)
        Fail("writing");
    // The pointer is cleared before fclose, so the destructor never closes the stream a second
    // time, even when fclose fails.
    std::FILE* f = std::exchange(file_, nullptr);
    if (std::fclose(f) != 0)
        Fail("closing");
}

void HostFile::SyncAndClose()
{
    if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0)
        Fail("writing");
    std::FILE* f = std::exchange(file_, nullptr);
    if (std::fclose(f) != 0)
        Fail("closing");
}

std::filesystem::path HostFile::OpenPath() const
{
    // Only for files of CreateTemp: otherwise `pending_` is empty.
    return pending_->OpenPath();
}

void HostFile::Place(const std::filesystem::path& target)
{
    try {
        pending_->Place(target);
    } catch (const std::system_error& e) {
        // Carries the system_error's code into errno, so Fail's message names the cause.
        errno = e.code().value();
        Fail("renaming");
    }
    // Reached only when Place succeeded; after a failure `pending_` stays as it was.
    pending_.reset();
}

void HostFile::PlaceThenSync(const std::filesystem::path& target)
{
    // The buffered bytes reach the file before it gets its name; SyncAndClose then commits them to
    // the disk.
    if (std::fflush(file_) != 0)
        Fail("writing");
    try {
        pending_->Place(target);
    } catch (const std::system_error& e) {
        errno = e.code().value();
        Fail("renaming");
    }
    pending_.reset();
    SyncAndClose();
}

void HostFile::KeepAs(const std::filesystem::path& name)
{
    // The stream is closed first; the pending file's own descriptor still names the file for
    // KeepAs.
    Close();
    try {
        pending_->KeepAs(name);
    } catch (const std::system_error& e) {
        errno = e.code().value();
        Fail("naming");
    }
    pending_.reset();
}

void SyncFolder(const std::filesystem::path& folder)
{
    // Failures to open or sync the folder are ignored.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void SyncFileSystem(const std::filesystem::path& folder, const std::string& displayName)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // errno is saved before close, which could change it.
    if (fd < 0 || ::syncfs(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw UnlhaError(UnlhaWriteError, displayName + ": writing to the disk failed (" + std::strerror(error) + ")");
    }
    ::close(fd);
}

} // namespace unlha
