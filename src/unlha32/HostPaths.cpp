// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/HostPaths.h"

#include "unlha32/UnlhaError.h"

#include "platform/WinPath.h"

#include <chrono>

namespace unlha {

// Turns the optional result of platform::ResolvePath into a path or an UnlhaError whose message
// begins with the text as given.
std::filesystem::path ResolveOrThrow(std::string_view winPath)
{
    const std::optional<std::filesystem::path> host = platform::ResolvePath(winPath);
    if (!host)
        throw UnlhaError(UnlhaBadPath, std::string(winPath) + ": no such drive, or not a valid name");
    return *host;
}

std::string JoinWinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // A trailing backslash, slash or colon already separates, so "dir\" + "a" gives "dir\a" and
    // "C:" + "a" gives "C:a"; an empty folder adds nothing and gives the name alone.
    if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':')
        path += '\\';
    path += name;
    return path;
}

int64_t ModifiedTime(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    // A time that cannot be read comes back as 0, the Unix epoch, rather than as an error.
    if (ec)
        return 0;
    // file_clock's epoch need not be the Unix one, so the time goes through system_clock before it
    // is counted in seconds.
    const auto sys = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

bool SetModifiedTime(const std::filesystem::path& path, int64_t unixTime)
{
    const auto sys = std::chrono::system_clock::time_point(std::chrono::seconds(unixTime));
    std::error_code ec;
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(sys), ec);
    return !ec;
}

} // namespace unlha
