// SPDX-License-Identifier: GPL-2.0-or-later
#include "PathCache.h"

#include "RememberedFolders.h"
#include "WinPath.h"

#include <array>
#include <functional>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

using detail::FolderListing;

struct Remembered {
    std::mutex lock;
    int scopes = 0;
    // By host path, as the resolution builds it: no trailing separator but for "/".
    std::map<std::string, FolderListing, std::less<>> listings;
    std::array<std::optional<std::optional<fs::path>>, 26> drives;
    std::map<std::string, bool, std::less<>> driveRoots;

    void Clear()
    {
        listings.clear();
        drives = {};
        driveRoots.clear();
    }
};

Remembered& Store()
{
    static Remembered store;
    return store;
}

std::string KeyOf(const fs::path& folder)
{
    std::string key = folder.native();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

unsigned char TypeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return DT_REG;
    if (S_ISDIR(mode))
        return DT_DIR;
    if (S_ISLNK(mode))
        return DT_LNK;
    return DT_UNKNOWN;
}

// Applies a change to the listing of the folder holding `hostPath`, and drops the
// listings of the same folder under other spellings (through a link, say), which the
// change would leave behind.
template <typename Change>
void Apply(const fs::path& hostPath, Change&& change)
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (store.scopes == 0 || store.listings.empty())
        return;
    const std::string key = KeyOf(hostPath.parent_path());
    const auto found = store.listings.find(key);
    unsigned long device = 0, inode = 0;
    if (found != store.listings.end()) {
        change(found->second, hostPath.filename().native());
        device = found->second.device;
        inode = found->second.inode;
    } else {
        struct stat st;
        if (stat(key.c_str(), &st) != 0) {
            store.listings.clear(); // which folder this was cannot be told
            return;
        }
        device = st.st_dev;
        inode = st.st_ino;
    }
    // What lay below a name that went or was replaced is not there any more.
    const std::string below = KeyOf(hostPath) + "/";
    std::erase_if(store.listings, [&](const auto& item) {
        return item.first.starts_with(below) || item.first == below.substr(0, below.size() - 1)
            || (item.first != key && item.second.device == device && item.second.inode == inode);
    });
}

} // namespace

PathCacheScope::PathCacheScope()
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    ++store.scopes;
}

PathCacheScope::~PathCacheScope()
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (--store.scopes == 0)
        store.Clear();
}

void NoteCreated(const fs::path& hostPath)
{
    if (!detail::Remembering())
        return;
    struct stat st;
    const unsigned char type = lstat(hostPath.c_str(), &st) == 0 ? TypeOf(st.st_mode) : static_cast<unsigned char>(DT_UNKNOWN);
    Apply(hostPath, [type](detail::FolderListing& listing, const std::string& name) { listing.Add(name, type); });
}

void NoteRemoved(const fs::path& hostPath)
{
    Apply(hostPath, [](detail::FolderListing& listing, const std::string& name) { listing.Remove(name); });
}

void ForgetListings()
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    store.listings.clear();
}

void ForgetListingOf(std::string_view winFolder)
{
    if (!detail::Remembering())
        return;
    // Resolved with the listings of the folders above it, which stay.
    const auto folder = ResolvePath(winFolder);
    struct stat st;
    if (!folder || stat(folder->c_str(), &st) != 0) {
        ForgetListings();
        return;
    }
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    const std::string key = KeyOf(*folder);
    std::erase_if(store.listings, [&](const auto& item) {
        return item.first == key || (item.second.device == st.st_dev && item.second.inode == st.st_ino);
    });
}

namespace detail {

bool Remembering()
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    return store.scopes > 0;
}

bool UseListing(const fs::path& folder, int openFolder, const std::function<void(const FolderListing&)>& use)
{
    Remembered& store = Store();
    const std::string key = KeyOf(folder);
    std::unique_lock<std::mutex> guard(store.lock);
    if (store.scopes > 0) {
        const auto found = store.listings.find(key);
        if (found != store.listings.end()) {
            use(found->second);
            return true;
        }
    } else {
        guard.unlock(); // nothing to remember: other threads need not wait for the read
    }
    // Read under the lock while a scope is open, so that no change noted by another
    // thread meanwhile can be missing from what is remembered.
    const int own = openFolder >= 0 ? -1 : open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::optional<FolderListing> listing = FolderListing::Read(openFolder >= 0 ? openFolder : own);
    if (own >= 0)
        close(own);
    if (!listing)
        return false;
    use(*listing);
    if (guard.owns_lock() && store.scopes > 0)
        store.listings.emplace(key, std::move(*listing));
    return true;
}

std::optional<std::optional<fs::path>> RememberedDrive(char lower)
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    return store.drives[static_cast<std::size_t>(lower - 'a')];
}

void RememberDrive(char lower, const std::optional<fs::path>& root)
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (store.scopes > 0)
        store.drives[static_cast<std::size_t>(lower - 'a')] = root;
}

std::optional<bool> RememberedIsDriveRoot(const fs::path& folder)
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    const auto found = store.driveRoots.find(KeyOf(folder));
    if (found == store.driveRoots.end())
        return std::nullopt;
    return found->second;
}

void RememberIsDriveRoot(const fs::path& folder, bool root)
{
    Remembered& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    if (store.scopes > 0)
        store.driveRoots[KeyOf(folder)] = root;
}

} // namespace detail
} // namespace platform
