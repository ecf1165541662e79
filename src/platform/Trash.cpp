// SPDX-License-Identifier: GPL-2.0-or-later
#include "Trash.h"

#include "PathCache.h"
#include "TrashFolders.h"
#include "TrashInfo.h"
#include "IoFaults.h"
#include "WinPath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view RecordSuffix = ".trashinfo";

// Names tried for one file before the trash counts as full.
constexpr int MaxNames = 10000;

// A record is a few hundred bytes; anything much larger is no record of ours to read.
constexpr std::streamsize MaxRecordSize = 65536;

bool Exists(const fs::path& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Renames without ever replacing what is at `to`. Returns 0 or the errno of the
// failure (EEXIST when `to` is taken). A file system that cannot promise that in one
// step (some network and FUSE ones) gets a look first, which leaves a moment for a
// race; nothing better is open to a program there.
int MoveOnce(const fs::path& from, const fs::path& to)
{
    if (FaultOr(IoCall::Rename, [&] { return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); })
        == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (Exists(to))
        return EEXIST;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// MoveOnce, and the remembered listings of both folders told.
int MoveNoReplace(const fs::path& from, const fs::path& to)
{
    const int error = MoveOnce(from, to);
    if (error == 0) {
        NoteRemoved(from);
        NoteCreated(to);
    }
    return error;
}

// "c172.air" -> "c172.2.air": the number goes before the extension so that a file
// manager still knows the kind of file.
std::string NumberedName(const std::string& name, int number)
{
    const fs::path path(name);
    return path.stem().string() + "." + std::to_string(number) + path.extension().string();
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = FaultOr(IoCall::Write, [&] { return write(fd, text.data(), text.size()); });
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

TrashResult Failed(TrashFailure failure, std::string reason)
{
    TrashResult result;
    result.failure = failure;
    result.reason = std::move(reason);
    return result;
}

struct Placing {
    TrashResult result;
    bool crossDevice = false; // the rename would cross file systems: try another trash
};

// Puts `original` into `trash` under the first free name, its record naming it as
// `recordPath`.
Placing Place(const fs::path& trash, const fs::path& original, const std::string& recordPath, std::time_t deletedAt)
{
    const std::string record = FormatTrashInfo(recordPath, deletedAt);
    const std::string base = original.filename().string();
    for (int number = 1; number <= MaxNames; ++number) {
        const std::string name = number == 1 ? base : NumberedName(base, number);
        TrashEntry entry {trash / "files" / name, trash / "info" / (name + std::string(RecordSuffix)), original};
        // Creating the record claims the name against every other program.
        const int fd = FaultOr(IoCall::Open, [&] {
            return open(entry.info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        });
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return {Failed(TrashFailure::NoTrash, std::strerror(errno))};
        // On disk before the file leaves its folder: a crash must not leave an entry
        // whose record is empty, which no file manager could put back.
        const bool written = WriteAll(fd, record) && FaultOr(IoCall::Sync, [&] { return fsync(fd); }) == 0;
        const int writeError = errno;
        if (close(fd) != 0 || !written) {
            const int error = written ? errno : writeError;
            unlink(entry.info.c_str());
            return {Failed(TrashFailure::NoTrash, std::strerror(error))};
        }
        const int error = MoveNoReplace(original, entry.file);
        if (error == 0) {
            TrashResult result;
            result.entry = std::move(entry);
            return {std::move(result)};
        }
        unlink(entry.info.c_str());
        // An entry without a record (left by a program that failed half-way) keeps
        // its name: the move never replaces it.
        if (error == EEXIST)
            continue;
        if (error == EXDEV)
            return {Failed(TrashFailure::NoTrash, std::strerror(error)), true};
        if (error == ENOENT && !Exists(original))
            return {Failed(TrashFailure::NoFile, std::strerror(error))};
        return {Failed(TrashFailure::Immovable, std::strerror(error))};
    }
    return {Failed(TrashFailure::NoTrash, "every name for it in the trash is taken")};
}

RestoreResult Refused(RestoreFailure failure, fs::path file, fs::path original, std::string reason = {})
{
    RestoreResult result;
    result.failure = failure;
    result.file = std::move(file);
    result.original = std::move(original);
    result.reason = std::move(reason);
    return result;
}

// The path itself when it is a folder, else its nearest ancestor that is.
fs::path NearestFolder(fs::path path)
{
    std::error_code ec;
    while (!fs::is_directory(path, ec) && path.has_relative_path())
        path = path.parent_path();
    return path;
}

bool HasParentStep(const fs::path& path)
{
    for (const auto& name : path) {
        if (name == "..")
            return true;
    }
    return false;
}

} // namespace

TrashResult MoveToTrash(std::string_view winPath)
{
    const auto path = ResolvePath(winPath);
    if (!path)
        return Failed(TrashFailure::NoFile, "no such drive or name");
    return MoveHostFileToTrash(*path);
}

TrashResult MoveHostFileToTrash(const fs::path& hostPath, const TrashVolumes& volumes)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(hostPath, ec);
    const fs::path name = absolute.filename();
    if (ec || name.empty() || name == "." || name == "..")
        return Failed(TrashFailure::NoFile, "the name is no file");
    // The record must name the file where it really is: the folder's links are
    // resolved (the file itself, if a link, is trashed as the link).
    const fs::path folder = fs::canonical(absolute.parent_path(), ec);
    if (ec)
        return Failed(TrashFailure::NoFile, ec.message());
    const fs::path original = folder / name;
    struct stat st;
    if (lstat(original.c_str(), &st) != 0)
        return Failed(TrashFailure::NoFile, std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return Failed(TrashFailure::NoFile, "the name is a folder");

    const std::time_t deletedAt = std::time(nullptr);
    const auto fileDevice = volumes.DeviceOf(folder);
    const auto home = PrepareHomeTrash();
    // A home trash that cannot be made still tells, by where it would be, which file
    // system is the home's: its files must not go to that file system's top folder.
    const auto homeDevice = volumes.DeviceOf(home ? *home : NearestFolder(HomeTrashFolder()));
    if (fileDevice && homeDevice && *fileDevice == *homeDevice) {
        if (!home)
            return Failed(TrashFailure::NoTrash, "the home trash cannot be made at " + HomeTrashFolder().string());
        Placing placing = Place(*home, original, original.string(), deletedAt);
        // The same file system reached through another mount (a bind mount) cannot
        // be renamed across either; that mount's own trash can take the file.
        if (!placing.crossDevice)
            return std::move(placing.result);
    }
    const auto topDir = volumes.TopDirOf(folder);
    if (!topDir)
        return Failed(TrashFailure::NoTrash, "the top folder of its file system is not known");
    const auto trash = PrepareVolumeTrash(*topDir);
    if (!trash)
        return Failed(TrashFailure::NoTrash, "no trash folder can be made in " + topDir->string());
    // A per-volume trash names its files relative to the top folder, so that the
    // record still holds when the medium is mounted elsewhere; readers are told to
    // accept absolute paths only from the home trash.
    fs::path recordPath = original.lexically_relative(*topDir);
    if (recordPath.empty() || HasParentStep(recordPath))
        recordPath = original;
    Placing placing = Place(*trash, original, recordPath.string(), deletedAt);
    return std::move(placing.result);
}

RestoreResult RestoreFromTrash(const fs::path& infoPath)
{
    const std::string recordName = infoPath.filename().string();
    const fs::path trash = infoPath.parent_path().parent_path();
    if (infoPath.parent_path().filename() != "info" || recordName.size() <= RecordSuffix.size()
        || !recordName.ends_with(RecordSuffix))
        return Refused(RestoreFailure::DamagedRecord, infoPath, {}, "not a trash record");
    const fs::path stored = trash / "files" / recordName.substr(0, recordName.size() - RecordSuffix.size());

    if (!Exists(infoPath))
        return Refused(RestoreFailure::TrashedFileGone, infoPath, {});
    std::ifstream in(infoPath, std::ios::binary);
    std::string text(static_cast<std::size_t>(MaxRecordSize) + 1, '\0');
    if (in)
        in.read(text.data(), MaxRecordSize + 1);
    if (!in.is_open() || in.bad() || in.gcount() > MaxRecordSize)
        return Refused(RestoreFailure::DamagedRecord, infoPath, {}, "the record cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    const auto info = ParseTrashInfo(text);
    if (!info)
        return Refused(RestoreFailure::DamagedRecord, infoPath, {}, "the record holds no valid Path");
    fs::path original(info->path);
    if (original.is_relative()) {
        if (HasParentStep(original))
            return Refused(RestoreFailure::DamagedRecord, infoPath, {}, "the record's Path leaves its top folder");
        original = TrashTopDir(trash) / original;
    }

    if (!Exists(stored))
        return Refused(RestoreFailure::TrashedFileGone, original, original);
    if (Exists(original))
        return Refused(RestoreFailure::OriginalTaken, original, original);
    std::error_code ec;
    if (!fs::is_directory(original.parent_path(), ec))
        return Refused(RestoreFailure::FolderGone, original.parent_path(), original);
    const int error = MoveNoReplace(stored, original);
    if (error == EEXIST)
        return Refused(RestoreFailure::OriginalTaken, original, original);
    if (error != 0)
        return Refused(RestoreFailure::Immovable, original, original, std::strerror(error));
    // The file is back. A record that cannot be removed only shows a file manager an
    // entry it cannot restore; it does not make the restore a failure.
    unlink(infoPath.c_str());
    RestoreResult result;
    result.original = std::move(original);
    return result;
}

} // namespace platform
