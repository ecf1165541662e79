// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileIO.h"

#include "Errors.h"
#include "FileAttributes.h"
#include "PathCache.h"
#include "PlatformMessages.h"
#include "TempFile.h"
#include "WinPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string Reason()
{
    return std::strerror(errno);
}

// Only plain files are read: a device such as /dev/zero would never end.
messages::Message NotAFile(const struct stat& st)
{
    return messages::Message(S_ISDIR(st.st_mode) ? texts::NameIsAFolder : texts::NameIsNoPlainFile);
}

fs::path ResolveForReading(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    if (!path)
        throw FileOpenError(std::string(winPath), messages::Message(texts::NoSuchDriveOrName));
    return *path;
}

// Writes `content` over `target` through a temporary file. An existing target keeps
// its permissions and DOS attributes; a link is followed so the file it leads to is
// replaced, not the link.
void Replace(fs::path target, const std::string& displayName, std::string_view content)
{
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        fs::path real = fs::canonical(target, ec);
        if (!ec)
            target = real;
    }
    struct stat old;
    const bool existed = stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode))
        throw FileCreateError(displayName, messages::Message(texts::NameIsAFolder));

    TempFile temp(target, displayName);
    temp.Write(content);
    if (existed) {
        if (fchmod(temp.Descriptor(), old.st_mode & 07777) != 0)
            temp.Fail(texts::SetPermissionsFailed);
        char dos[256];
        const ssize_t length = getxattr(target.c_str(), "user.DOSATTRIB", dos, sizeof dos);
        if (length > 0)
            fsetxattr(temp.Descriptor(), "user.DOSATTRIB", dos, static_cast<size_t>(length), 0);
    }
    temp.Commit();
    NoteCreated(target);
}

} // namespace

std::string ReadFileBytes(std::string_view winPath, std::size_t maxBytes)
{
    int64_t modifiedNs = 0;
    return ReadFileBytes(winPath, maxBytes, modifiedNs);
}

std::string ReadFileBytes(std::string_view winPath, std::size_t maxBytes, int64_t& modifiedNs)
{
    // Not blocking on open: a pipe of that name must not hang the program.
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    // Nearly every name the program reads is spelt as on disk; the search for a name
    // in another case is left for when that fails.
    const auto exact = ExactHostPath(winPath);
    int fd = exact ? open(exact->c_str(), flags) : -1;
    if (fd < 0)
        fd = open(ResolveForReading(winPath).c_str(), flags);
    if (fd < 0) {
        const std::string reason = Reason();
        throw FileOpenError(std::string(winPath), reason);
    }
    auto fail = [&](const messages::Argument& reason) {
        close(fd);
        throw FileOpenError(std::string(winPath), reason);
    };
    struct stat st;
    if (fstat(fd, &st) != 0)
        fail(Reason());
    if (!S_ISREG(st.st_mode))
        fail(NotAFile(st));
    modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    std::string content;
    if (st.st_size > 0)
        content.reserve(std::min<std::size_t>(maxBytes, static_cast<std::size_t>(st.st_size)));
    char buffer[65536];
    while (content.size() < maxBytes) {
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, maxBytes - content.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(Reason());
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return content;
}

std::size_t FileSize(std::string_view winPath)
{
    const fs::path path = ResolveForReading(winPath);
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        throw FileOpenError(std::string(winPath), Reason());
    if (!S_ISREG(st.st_mode))
        throw FileOpenError(std::string(winPath), NotAFile(st));
    return static_cast<std::size_t>(st.st_size);
}

void ReplaceFile(std::string_view winPath, std::string_view content, ReadOnlyTarget readOnly)
{
    const std::string name(winPath);
    auto path = ResolvePath(winPath);
    if (!path)
        throw FileCreateError(name, messages::Message(texts::NoSuchDriveOrName));
    // As on Windows, a read-only file cannot be written over.
    auto attributes = HostFileAttributes(*path);
    if (readOnly == ReadOnlyTarget::Refuse && attributes && (*attributes & AttrReadOnly)
        && !(*attributes & AttrDirectory))
        throw FileCreateError(name, messages::Message(texts::FileIsReadOnly));
    Replace(*path, name, content);
}

void ReplaceHostFile(const std::string& hostPath, std::string_view content)
{
    Replace(hostPath, hostPath, content);
}

} // namespace platform
