// SPDX-License-Identifier: GPL-2.0-or-later
#include "TrashFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool MakeFolder(const fs::path& folder)
{
    // EEXIST counts as success whatever stands at the path; the caller has to check that it is
    // really a folder.
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Creates every missing folder of an absolute path, each with mode 0700.
bool MakeFolders(const fs::path& folder)
{
    // The path is built up one name at a time from the root, e.g. "/", "/home", "/home/u", …, so
    // each missing level is made in order.
    fs::path partial;
    for (const auto& name : folder) {
        partial /= name;
        if (!MakeFolder(partial))
            return false;
    }
    std::error_code ec;
    // This check is needed because MakeFolder also accepts a file of that name.
    return fs::is_directory(folder, ec);
}

// A folder of a per-volume trash: made or found, and then only when it is a real
// folder of this user's.
bool MakeOwnFolder(const fs::path& folder)
{
    struct stat st;
    // lstat is used so that a symbolic link fails the folder test, and the folder must belong to
    // the effective user.
    return MakeFolder(folder) && lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

bool MakeVolumeTrash(const fs::path& trash)
{
    return MakeOwnFolder(trash) && MakeOwnFolder(trash / "files") && MakeOwnFolder(trash / "info");
}

fs::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the password entry, and then to "/".
    if (home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path("/");
}

} // namespace

fs::path HomeTrashFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; an empty or relative one falls back to the default.
    if (dataHome && *dataHome == '/')
        return fs::path(dataHome) / "Trash";
    return HomeFolder() / ".local" / "share" / "Trash";
}

std::optional<fs::path> PrepareHomeTrash()
{
    const fs::path trash = HomeTrashFolder();
    if (!MakeFolders(trash / "files") || !MakeFolders(trash / "info"))
        return std::nullopt;
    return trash;
}

std::optional<fs::path> PrepareVolumeTrash(const fs::path& topDir)
{
    const std::string uid = std::to_string(geteuid());
    const fs::path shared = topDir / ".Trash";
    struct stat st;
    // The shared ".Trash" is used only when it is a real folder with the sticky bit set; the
    // user's own folder inside it is named by uid, e.g. ".Trash/1000". Otherwise ".Trash-1000" is
    // tried.
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)
        && MakeVolumeTrash(shared / uid))
        return shared / uid;
    const fs::path own = topDir / (".Trash-" + uid);
    if (MakeVolumeTrash(own))
        return own;
    return std::nullopt;
}

fs::path TrashTopDir(const fs::path& trashFolder)
{
    const fs::path parent = trashFolder.parent_path();
    // This is the reverse of PrepareVolumeTrash: "/m/.Trash/1000" and "/m/.Trash-1000" both give
    // "/m".
    return parent.filename() == ".Trash" ? parent.parent_path() : parent;
}

} // namespace platform
