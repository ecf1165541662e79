// SPDX-License-Identifier: GPL-2.0-or-later
#include "OwnTemps.h"

#include "PathCache.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view Prefix = ".orvik-";
constexpr std::string_view InMaking = ".tmp";
constexpr std::string_view SetAside = ".old.";
// Our part of a set-aside name is at most 55 bytes; a file name has 255.
constexpr std::size_t MaxNamedSetAside = 200;
// What the archiver called its temporary files before they told their run.
constexpr std::string_view FormerPrefix = ".unlha32-";
// No run of a former version wrote one file for this long: older ones are leftovers.
constexpr auto FormerAge = std::chrono::hours(1);

// Field 22 of /proc/<pid>/stat: the start time in clock ticks since boot; 0 when it
// cannot be read.
unsigned long long StartTimeOf(const std::string& pid)
{
    std::ifstream in("/proc/" + pid + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return 0;
    // The command name in parentheses may hold spaces; the fields follow its ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::string_view rest = std::string_view(stat).substr(close + 1);
    for (int field = 3; field < 22; ++field) {
        const auto space = rest.find(' ', 1);
        if (space == std::string_view::npos)
            return 0;
        rest.remove_prefix(space);
    }
    rest.remove_prefix(1);
    unsigned long long ticks = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), ticks);
    return ticks;
}

const std::string& RunTag()
{
    static const std::string tag = [] {
        const std::string pid = std::to_string(getpid());
        return pid + "-" + std::to_string(StartTimeOf(pid));
    }();
    return tag;
}

std::string RandomHex()
{
    thread_local std::mt19937_64 rng {std::random_device {}()};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(rng()));
    return text;
}

bool Taken(const fs::path& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

fs::path FreeName(const fs::path& folder, const std::string& tail)
{
    for (;;) {
        fs::path candidate = folder / (std::string(Prefix) + RunTag() + "-" + RandomHex() + tail);
        if (!Taken(candidate))
            return candidate;
    }
}

struct ParsedName {
    std::string pid;
    unsigned long long start = 0;
    std::string setAsideOf; // the original name of a set-aside file; empty for .tmp
};

// ".orvik-<pid>-<start>-<hex>.tmp" or ".orvik-<pid>-<start>-<hex>.old.<name>".
std::optional<ParsedName> Parse(std::string_view name)
{
    if (!name.starts_with(Prefix))
        return std::nullopt;
    name.remove_prefix(Prefix.size());
    ParsedName parsed;
    const auto dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos)
        return std::nullopt;
    parsed.pid = name.substr(0, dash);
    if (parsed.pid.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    name.remove_prefix(dash + 1);
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed.start);
    if (error != std::errc() || end == name.data() || *end != '-')
        return std::nullopt;
    name.remove_prefix(static_cast<std::size_t>(end - name.data()) + 1);
    const auto dot = name.find('.');
    if (dot != 16 || name.substr(0, 16).find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return std::nullopt;
    name.remove_prefix(16);
    if (name == InMaking)
        return parsed;
    if (name.starts_with(SetAside) && name.size() > SetAside.size()) {
        parsed.setAsideOf = name.substr(SetAside.size());
        return parsed;
    }
    return std::nullopt;
}

// The run that made a file is alive when its process exists with the same start time.
// A process we may not signal (another user's) counts as alive.
bool RunAlive(const ParsedName& name)
{
    if (name.pid.size() > 9)
        return false;
    const pid_t pid = static_cast<pid_t>(std::stoi(name.pid));
    if (pid <= 0)
        return false;
    if (kill(pid, 0) != 0 && errno == ESRCH)
        return false;
    const unsigned long long start = StartTimeOf(name.pid);
    return start == 0 || name.start == 0 || start == name.start;
}

// Nobody holds the file: its maker is gone, or never took the lock.
bool Unheld(int folder, const char* name)
{
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
}

bool FormerLeftover(int folder, const char* name)
{
    const std::string_view text(name);
    if (!text.starts_with(FormerPrefix) || !text.ends_with(InMaking))
        return false;
    struct stat st;
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    return age > FormerAge;
}

} // namespace

fs::path NewTempName(const fs::path& folder)
{
    return FreeName(folder, std::string(InMaking));
}

fs::path NewSetAsideName(const fs::path& target)
{
    const std::string name = target.filename().string();
    // A name too long to follow ours goes without: such a file is never taken for a
    // leftover, so a kill cannot cost it.
    if (name.size() > MaxNamedSetAside)
        return FreeName(target.parent_path(), std::string(SetAside, 0, SetAside.size() - 1));
    return FreeName(target.parent_path(), std::string(SetAside) + name);
}

void SweepLeftovers(const fs::path& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] != '.')
            continue;
        if (FormerLeftover(fd, name)) {
            if (unlinkat(fd, name, 0) == 0)
                NoteRemoved(folder / name);
            continue;
        }
        const auto parsed = Parse(name);
        if (!parsed || RunAlive(*parsed) || !Unheld(fd, name))
            continue;
        // A set-aside file whose original name is free is the only copy left: it goes
        // back. Otherwise the replace got as far as the new file, and it is surplus.
        if (!parsed->setAsideOf.empty()) {
            struct stat st;
            if (fstatat(fd, parsed->setAsideOf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
                if (renameat(fd, name, fd, parsed->setAsideOf.c_str()) == 0) {
                    NoteRemoved(folder / name);
                    NoteCreated(folder / parsed->setAsideOf);
                }
                continue;
            }
        }
        if (unlinkat(fd, name, 0) == 0)
            NoteRemoved(folder / name);
    }
    closedir(dir);
}

void SweepLeftoversOnce(const fs::path& folder)
{
    static std::mutex mutex;
    static std::set<std::string> swept;
    {
        std::lock_guard lock(mutex);
        if (!swept.insert(folder.lexically_normal().string()).second)
            return;
    }
    SweepLeftovers(folder);
}

} // namespace platform
