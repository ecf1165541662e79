// SPDX-License-Identifier: GPL-2.0-or-later
#include "WinPath.h"

#include "AsciiText.h"
#include "CodePage.h"
#include "RememberedFolders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool HasDriveLetter(std::string_view text)
{
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// The position of the last byte of `text` that is one of `delimiters`, or npos. The
// trail byte of a double-byte character may be 0x5C ("\"): it is never a delimiter.
size_t LastDelimiter(std::string_view text, std::string_view delimiters)
{
    size_t found = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (delimiters.find(text[i]) != std::string_view::npos)
            found = i;
    }
    return found;
}

std::vector<std::string_view> SplitComponents(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (i == text.size() || IsSeparator(text[i])) {
            if (i > start)
                parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}


// True when `path` is `root` or lies below it (both absolute and normal).
bool IsBelow(const fs::path& path, const fs::path& root)
{
    auto r = root.begin();
    for (auto p = path.begin(); r != root.end(); ++p, ++r) {
        if (r->empty())
            continue; // a trailing separator of the root
        if (p == path.end() || *p != *r)
            return false;
    }
    return true;
}

struct Drive {
    char letter;
    fs::path root;
};

// The drive whose root holds a host path: the longest matching root.
std::optional<Drive> DriveOf(const fs::path& hostPath)
{
    std::optional<Drive> best;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        auto root = DriveRoot(letter);
        if (root && IsBelow(hostPath, *root)
            && (!best || root->native().size() > best->root.native().size()))
            best = Drive{static_cast<char>(std::toupper(letter)), *root};
    }
    return best;
}

fs::path CurrentPath()
{
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path("/") : cwd;
}

fs::path CurrentDriveRoot()
{
    auto drive = DriveOf(CurrentPath());
    return drive ? drive->root : fs::path("/");
}

// Wine finds a name without regard to case when the exact one is not there; a name
// that matches nothing stays as typed, so a file yet to be created resolves too.
fs::path MatchComponent(const fs::path& folder, const std::string& name)
{
    fs::path exact = folder / name;
    struct stat st;
    if (lstat(exact.c_str(), &st) == 0)
        return exact;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return exact;
    fs::path found = exact;
    while (dirent* entry = readdir(dir)) {
        if (detail::EqualsIgnoringAsciiCase(entry->d_name, name)) {
            found = folder / entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

struct CachedDrive {
    fs::path link;                 // dosdevices/x:
    std::optional<fs::path> root;  // the real folder the link leads to, when it does
    struct stat identity {};       // that folder's device and inode
};

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What WinePrefix() is made from. Comparing these texts with the last ones tells
// whether the prefix may have changed, without building a path for every call.
struct PrefixSource {
    std::string prefixText, homeText;
    bool hasPrefix = false, hasHome = false;

    // Takes the current values; true when they are the ones held before.
    bool Update()
    {
        const char* prefix = std::getenv("WINEPREFIX");
        const char* home = std::getenv("HOME");
        const bool same = Same(hasPrefix, prefixText, prefix) && Same(hasHome, homeText, home);
        if (!same) {
            Take(hasPrefix, prefixText, prefix);
            Take(hasHome, homeText, home);
        }
        return same;
    }

private:
    static bool Same(bool has, const std::string& held, const char* value)
    {
        return value ? has && held == value : !has;
    }
    static void Take(bool& has, std::string& held, const char* value)
    {
        has = value != nullptr;
        held = value ? value : "";
    }
};

// The real folder behind a drive's link, found from scratch.
std::optional<fs::path> LookUpDriveRoot(char lower, const fs::path& link, struct stat& identity)
{
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(link, ec)))
        return lower == 'z' ? std::optional<fs::path>("/") : std::nullopt;
    fs::path root = fs::canonical(link, ec);
    if (ec || stat(root.c_str(), &identity) != 0 || !S_ISDIR(identity.st_mode))
        return std::nullopt;
    return root;
}

} // namespace

fs::path WinePrefix()
{
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / ".wine";
}

std::optional<fs::path> DriveRoot(char driveLetter)
{
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(driveLetter)));
    if (lower < 'a' || lower > 'z')
        return std::nullopt;
    // Every path text goes through here, and finding the real folder behind the link
    // takes a system call per component of it; so the answer is kept, per prefix and
    // letter, for as long as the link still leads to the same folder and the folder
    // still has the same name. Within one operation (PathCache.h) it is not checked.
    if (auto remembered = detail::RememberedDrive(lower))
        return *remembered;
    thread_local PrefixSource source;
    thread_local std::array<CachedDrive, 26> cache;
    if (!source.Update())
        cache = {};
    CachedDrive& drive = cache[static_cast<std::size_t>(lower - 'a')];
    if (drive.link.empty())
        drive.link = WinePrefix() / "dosdevices" / (std::string(1, lower) + ":");
    struct stat target;
    if (!drive.root || stat(drive.link.c_str(), &target) != 0 || !SameFile(target, drive.identity)
        || stat(drive.root->c_str(), &target) != 0 || !SameFile(target, drive.identity))
        drive.root = LookUpDriveRoot(lower, drive.link, drive.identity);
    detail::RememberDrive(lower, drive.root);
    return drive.root;
}

bool IsDriveRoot(const fs::path& hostFolder)
{
    if (auto remembered = detail::RememberedIsDriveRoot(hostFolder))
        return *remembered;
    std::error_code ec;
    const fs::path folder = fs::canonical(hostFolder, ec);
    if (ec)
        return false;
    auto drive = DriveOf(folder);
    const bool root = drive && drive->root == folder;
    detail::RememberIsDriveRoot(hostFolder, root);
    return root;
}

namespace {

// A path text taken apart: the folder it starts from and the host names below it,
// with "." dropped and ".." applied (as text, never above the drive's root).
struct PathParts {
    fs::path base;
    std::vector<std::string> names;

    fs::path Exact() const
    {
        std::string path = base.native();
        for (const std::string& name : names) {
            if (path.empty() || path.back() != '/')
                path += '/';
            path += name;
        }
        return path;
    }
};

std::optional<PathParts> SplitPath(std::string_view winPath)
{
    PathParts parts;
    std::optional<fs::path> floor; // ".." never climbs above the drive's root
    std::string_view rest = winPath;
    if (!winPath.empty() && winPath[0] == '/') {
        parts.base = "/";
        floor = parts.base;
    } else if (HasDriveLetter(winPath)) {
        floor = DriveRoot(winPath[0]);
        if (!floor)
            return std::nullopt;
        rest = winPath.substr(2);
        if (!rest.empty() && IsSeparator(rest[0])) {
            parts.base = *floor;
        } else {
            fs::path cwd = CurrentPath();
            parts.base = IsBelow(cwd, *floor) ? std::move(cwd) : *floor;
        }
    } else {
        parts.base = CurrentPath();
        if (!winPath.empty() && winPath[0] == '\\')
            parts.base = *(floor = CurrentDriveRoot());
    }
    for (std::string_view part : SplitComponents(rest)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!parts.names.empty()) {
                parts.names.pop_back();
                continue;
            }
            if (!floor)
                floor = CurrentDriveRoot(); // looked up only when needed: it costs a scan of the drives
            if (parts.base != *floor && parts.base.has_relative_path())
                parts.base = parts.base.parent_path();
            continue;
        }
        // A zero byte would cut the host name short and name another file.
        auto host = part.find('\0') == std::string_view::npos ? ProgramNameToHost(part) : std::nullopt;
        if (!host)
            return std::nullopt;
        parts.names.push_back(std::move(*host));
    }
    return parts;
}

// The walk of MatchComponent over the remembered listings, which answer both the
// exact name and the names of other case without a look at the disk. A name in a
// folder that cannot be read stays as typed, as in MatchComponent.
fs::path MatchRemembered(PathParts parts)
{
    std::string path = std::move(parts.base).native();
    for (const std::string& name : parts.names) {
        std::string found = name;
        detail::UseListing(path, -1, [&](const detail::FolderListing& listing) {
            if (const detail::ListedName* entry = listing.Find(name))
                found = entry->name;
        });
        if (path.empty() || path.back() != '/')
            path += '/';
        path += found;
    }
    return path;
}

} // namespace

std::optional<fs::path> ExactHostPath(std::string_view winPath)
{
    auto parts = SplitPath(winPath);
    if (!parts)
        return std::nullopt;
    return parts->Exact();
}

std::optional<fs::path> ResolvePath(std::string_view winPath)
{
    auto parts = SplitPath(winPath);
    if (!parts)
        return std::nullopt;
    if (detail::Remembering())
        return MatchRemembered(std::move(*parts));
    // When the path exists as typed, every component of it is an exact name, and an
    // exact name wins over one of another case: the walk below would find just this.
    fs::path exact = parts->Exact();
    struct stat st;
    if (parts->names.empty() || lstat(exact.c_str(), &st) == 0)
        return exact;
    fs::path result = std::move(parts->base);
    for (const std::string& name : parts->names)
        result = MatchComponent(result, name);
    return result;
}

std::string ToWinPath(const fs::path& hostPath)
{
    std::error_code ec;
    fs::path path = fs::weakly_canonical(fs::absolute(hostPath, ec), ec);
    if (ec)
        path = fs::absolute(hostPath, ec).lexically_normal();
    auto drive = DriveOf(path);
    if (!drive)
        return HostNameToProgram(path.native()).value_or(path.native());
    std::string text = std::string(1, drive->letter) + ":";
    const fs::path relative = path.lexically_relative(drive->root);
    bool first = true;
    for (const fs::path& part : relative) {
        if (part == "." || part.empty())
            continue;
        text += "\\";
        text += HostNameToProgram(part.native()).value_or(part.native());
        first = false;
    }
    if (first)
        text += "\\";
    return text;
}

std::string GetCurrentFolder()
{
    return ToWinPath(CurrentPath());
}

bool SetCurrentFolder(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    return path && chdir(path->c_str()) == 0;
}

std::optional<std::string> HostNameToProgram(std::string_view utf8Name)
{
    // ASCII is the same text on both sides, and most names are ASCII.
    if (std::all_of(utf8Name.begin(), utf8Name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8Name);
    auto name = Utf8ToCp932(utf8Name);
    // The converter maps a few characters (the yen sign, the overline) onto ASCII
    // bytes; such a name would come back as another one, "\" even as a separator.
    if (!name || ProgramNameToHost(*name) != utf8Name)
        return std::nullopt;
    return name;
}

std::optional<std::string> ProgramNameToHost(std::string_view cp932Name)
{
    return Cp932ToUtf8Exact(cp932Name);
}

std::string ExtractFileName(std::string_view winPath)
{
    const size_t pos = LastDelimiter(winPath, "\\/:");
    return std::string(pos == std::string_view::npos ? winPath : winPath.substr(pos + 1));
}

std::string ExtractFileExt(std::string_view winPath)
{
    const size_t pos = LastDelimiter(winPath, "\\/:.");
    if (pos == std::string_view::npos || winPath[pos] != '.')
        return {};
    return std::string(winPath.substr(pos));
}

std::string ExtractFileDir(std::string_view winPath)
{
    size_t pos = LastDelimiter(winPath, "\\/:");
    if (pos == std::string_view::npos)
        return {};
    // Keep the separator of a root ("C:\", "\") but drop the one after a folder name.
    if (pos > 0 && IsSeparator(winPath[pos]) && LastDelimiter(winPath.substr(0, pos), "\\/:") != pos - 1)
        return std::string(winPath.substr(0, pos));
    return std::string(winPath.substr(0, pos + 1));
}

std::string ChangeFileExt(std::string_view winPath, std::string_view ext)
{
    const size_t pos = LastDelimiter(winPath, "\\/:.");
    std::string_view stem = pos != std::string_view::npos && winPath[pos] == '.' ? winPath.substr(0, pos) : winPath;
    return std::string(stem) + std::string(ext);
}

} // namespace platform
