// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileHeads.h"

#include "Errors.h"
#include "FileAttributes.h"
#include "FolderWalk.h"
#include "PlatformMessages.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr uint32_t NotListed = AttrDirectory | AttrHidden | AttrSystem;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

private:
    int fd_;
};

[[noreturn]] void Fail(const detail::FolderEntry& entry, const messages::Argument& reason)
{
    throw FileOpenError(std::string(entry.winFolder) + entry.name, reason);
}

// Whether the file search would list an entry that could not be opened: one that is
// still there, no folder, not hidden and not system. A link counts as what it leads
// to, a broken one as itself, as the search has it.
bool Listed(const detail::FolderEntry& entry)
{
    struct stat st;
    if (fstatat(entry.folder, entry.hostName, &st, 0) != 0
        && fstatat(entry.folder, entry.hostName, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const std::string hostPath = (*entry.hostFolder / entry.hostName).native();
    return (AttributesFromStat(st, entry.hostName, hostPath.c_str()) & NotListed) == 0;
}

// Opens an entry to read its head. Reading a whole folder for a list is no use of its
// files: their access times stay as they were, which also spares the file system a
// write per file. Only the file's owner may ask for that; anyone else opens it as usual.
int OpenToRead(const detail::FolderEntry& entry)
{
    // Not blocking on open: a pipe of that name must not hang the program.
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
#if defined(O_NOATIME)
    const int fd = openat(entry.folder, entry.hostName, flags | O_NOATIME);
    if (fd >= 0 || errno != EPERM)
        return fd;
#endif
    return openat(entry.folder, entry.hostName, flags);
}

// Hidden or system by the DOS attributes Wine keeps beside the file (a name starting
// with "." never comes this far).
bool HiddenOrSystem(int fd)
{
    const auto dos = ReadDosAttributes(fd);
    return dos && (*dos & (AttrHidden | AttrSystem)) != 0;
}

} // namespace

void ReadFileHeads(std::string_view winPattern, std::size_t headBytes,
                   const std::function<void(const FoundFileHead&)>& visit)
{
    std::string buffer(headBytes, '\0');
    detail::WalkFolder(winPattern, true, [&](detail::FolderEntry& entry) {
        const int fd = OpenToRead(entry);
        if (fd < 0) {
            const std::string reason = std::strerror(errno);
            if (Listed(entry))
                Fail(entry, reason);
            return;
        }
        const Descriptor open(fd);
        if (HiddenOrSystem(fd))
            return;
        // The folder already tells a plain file; a link or an entry of unknown type is
        // examined.
        if (entry.type != DT_REG) {
            struct stat st;
            if (fstat(fd, &st) != 0)
                Fail(entry, std::string(std::strerror(errno)));
            if (S_ISDIR(st.st_mode))
                return;
            // Only plain files are read: a device such as /dev/zero would never end.
            if (!S_ISREG(st.st_mode))
                Fail(entry, messages::Message(texts::NameIsNoPlainFile));
        }
        ssize_t got;
        do
            got = read(fd, buffer.data(), headBytes);
        while (got < 0 && errno == EINTR);
        if (got < 0)
            Fail(entry, std::string(std::strerror(errno)));
        FoundFileHead found;
        found.name = entry.name;
        found.head = std::string_view(buffer.data(), static_cast<std::size_t>(got));
        visit(found);
    });
}

} // namespace platform
