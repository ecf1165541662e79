// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileOps.h"

#include "Errors.h"
#include "FileAttributes.h"
#include "IoFaults.h"
#include "PathCache.h"
#include "PlatformMessages.h"
#include "TempFile.h"
#include "WinPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Resolves the path and stats it, following links. A drive or name that does not resolve and a
// failed stat both give nothing, so the callers below treat a missing entry and one that cannot be
// examined alike.
std::optional<struct stat> Examine(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    struct stat st;
    if (!path || stat(path->c_str(), &st) != 0)
        return std::nullopt;
    return st;
}

bool IsReadOnly(const fs::path& hostPath)
{
    // No attributes at all count as not read-only.
    auto attributes = HostFileAttributes(hostPath);
    return attributes && (*attributes & AttrReadOnly);
}

// Copies the open source into the temporary file and gives it the source's mode,
// times and DOS attributes, so the copy looks like the original once renamed.
void CopyInto(int source, const struct stat& st, TempFile& temp)
{
    char buffer[65536];
    // Reads until read returns 0. A read cut short by a signal (EINTR) is retried rather than
    // counted as a failure.
    for (;;) {
        const ssize_t got = read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            temp.Fail(texts::ReadSourceFailed);
        if (got == 0)
            break;
        temp.Write(std::string_view(buffer, static_cast<size_t>(got)));
    }
    if (fchmod(temp.Descriptor(), st.st_mode & 07777) != 0)
        temp.Fail(texts::SetPermissionsFailed);
    // futimens takes the access time first and the modification time second, so the copy keeps
    // both of the source's times.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (futimens(temp.Descriptor(), times) != 0)
        temp.Fail(texts::SetTimesFailed);
    char dos[256];
    const ssize_t length = fgetxattr(source, "user.DOSATTRIB", dos, sizeof dos);
    // A length of 0 or less means no DOS attributes were read, and nothing is set. A target file
    // system without extended attributes (ENOTSUP) does not fail the copy.
    if (length > 0 && fsetxattr(temp.Descriptor(), "user.DOSATTRIB", dos, static_cast<size_t>(length), 0) != 0
        && errno != ENOTSUP)
        temp.Fail(texts::SetAttributesFailed);
}

} // namespace

bool FileExists(std::string_view winPath)
{
    auto st = Examine(winPath);
    return st && S_ISREG(st->st_mode);
}

bool FolderExists(std::string_view winPath)
{
    auto st = Examine(winPath);
    return st && S_ISDIR(st->st_mode);
}

bool DeleteFile(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    struct stat st;
    // lstat looks at the entry itself, so a link is removed rather than what it leads to, and a
    // link to a folder is not refused as a folder.
    if (!path || lstat(path->c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    // Windows refuses to delete a read-only file; the callers clear the attributes
    // first when they mean it.
    if (IsReadOnly(*path) || unlink(path->c_str()) != 0)
        return false;
    NoteRemoved(*path);
    return true;
}

bool CopyFile(std::string_view sourceWinPath, std::string_view targetWinPath, ReadOnlyTarget readOnly)
{
    auto source = ResolvePath(sourceWinPath);
    auto target = ResolvePath(targetWinPath);
    if (!source || !target)
        return false;
    struct stat old;
    // stat follows links. When no target exists, none of these checks apply and a new file is
    // made.
    if (stat(target->c_str(), &old) == 0) {
        // As on Windows, neither a folder nor a read-only file is copied over.
        if (S_ISDIR(old.st_mode) || (readOnly == ReadOnlyTarget::Refuse && IsReadOnly(*target)))
            return false;
        std::error_code ec;
        fs::path real = fs::canonical(*target, ec);
        if (!ec)
            target = real; // replace the file a link leads to, not the link
    }
    const int fd = open(source->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); // a pipe must not hang us
    if (fd < 0)
        return false;
    bool copied = false;
    struct stat st;
    // Only a plain source is copied; a folder, pipe or device gives false.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // A PlatformError from making, writing or committing the temporary file becomes a plain
        // false, as the header promises, with the target left as it was.
        try {
            TempFile temp(*target, std::string(targetWinPath));
            CopyInto(fd, st, temp);
            temp.Commit();
            NoteCreated(*target);
            copied = true;
        } catch (const PlatformError&) {
        }
    }
    close(fd);
    return copied;
}

bool RenameFile(std::string_view fromWinPath, std::string_view toWinPath)
{
    auto from = ResolvePath(fromWinPath);
    auto to = ResolvePath(toWinPath);
    if (!from || !to || FaultOr(IoCall::Rename, [&] { return rename(from->c_str(), to->c_str()); }) != 0)
        return false;
    // Both names are reported to the path cache, the old one as removed and the new one as
    // created.
    NoteRemoved(*from);
    NoteCreated(*to);
    return true;
}

bool CreateFolder(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    if (!path || mkdir(path->c_str(), 0777) != 0)
        return false;
    NoteCreated(*path);
    return true;
}

bool IsSameFile(std::string_view winPathA, std::string_view winPathB)
{
    auto a = Examine(winPathA);
    auto b = Examine(winPathB);
    // Examine follows links, so a link and the file it leads to count as the same file.
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

} // namespace platform
