// SPDX-License-Identifier: GPL-2.0-or-later
#include "WinPath.h"

#include "CodePage.h"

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

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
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
        if (SameIgnoringAsciiCase(entry->d_name, name)) {
            found = folder / entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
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
    const fs::path link = WinePrefix() / "dosdevices" / (std::string(1, lower) + ":");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(link, ec)))
        return lower == 'z' ? std::optional<fs::path>("/") : std::nullopt;
    fs::path root = fs::canonical(link, ec);
    if (ec || !fs::is_directory(root, ec))
        return std::nullopt;
    return root;
}

bool IsDriveRoot(const fs::path& hostFolder)
{
    std::error_code ec;
    const fs::path folder = fs::canonical(hostFolder, ec);
    if (ec)
        return false;
    auto drive = DriveOf(folder);
    return drive && drive->root == folder;
}

std::optional<fs::path> ResolvePath(std::string_view winPath)
{
    fs::path result;
    std::optional<fs::path> floor; // ".." never climbs above the drive's root
    std::string_view rest = winPath;
    if (!winPath.empty() && winPath[0] == '/') {
        result = "/";
        floor = result;
    } else if (HasDriveLetter(winPath)) {
        floor = DriveRoot(winPath[0]);
        if (!floor)
            return std::nullopt;
        rest = winPath.substr(2);
        const fs::path cwd = CurrentPath();
        result = (!rest.empty() && IsSeparator(rest[0])) || !IsBelow(cwd, *floor) ? *floor : cwd;
    } else {
        result = CurrentPath();
        if (!winPath.empty() && winPath[0] == '\\')
            result = *(floor = CurrentDriveRoot());
    }
    for (std::string_view part : SplitComponents(rest)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!floor)
                floor = CurrentDriveRoot(); // looked up only when needed: it costs a scan of the drives
            if (result != *floor && result.has_relative_path())
                result = result.parent_path();
            continue;
        }
        // A zero byte would cut the host name short and name another file.
        auto host = part.find('\0') == std::string_view::npos ? ProgramNameToHost(part) : std::nullopt;
        if (!host)
            return std::nullopt;
        result = MatchComponent(result, *host);
    }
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
