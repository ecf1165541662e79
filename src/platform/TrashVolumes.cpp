// SPDX-License-Identifier: GPL-2.0-or-later
#include "TrashVolumes.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// The mount table writes a space, tab, newline and backslash of a path as "\ooo".
std::string Unescape(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            int value = 0;
            bool octal = true;
            for (std::size_t k = 1; k <= 3; ++k) {
                const char digit = field[i + k];
                octal = octal && digit >= '0' && digit <= '7';
                value = value * 8 + (digit - '0');
            }
            if (octal && value > 0 && value < 256) {
                text.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        text.push_back(field[i]);
    }
    return text;
}

// True when `folder` is `path` or one of its ancestors, compared by whole names.
bool Holds(const std::string& folder, const std::string& path)
{
    if (folder == "/" || folder == path)
        return true;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
        && path[folder.size()] == '/';
}

class HostVolumes final : public TrashVolumes {
public:
    std::optional<dev_t> DeviceOf(const fs::path& folder) const override
    {
        struct stat st;
        if (stat(folder.c_str(), &st) != 0)
            return std::nullopt;
        return st.st_dev;
    }

    std::optional<fs::path> TopDirOf(const fs::path& path) const override
    {
        std::ifstream in("/proc/self/mountinfo");
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return MountPointFor(text.str(), path);
    }
};

} // namespace

const TrashVolumes& HostTrashVolumes()
{
    static const HostVolumes host;
    return host;
}

std::optional<fs::path> MountPointFor(std::string_view mountinfo, const fs::path& path)
{
    const std::string wanted = path.string();
    std::optional<std::string> best;
    while (!mountinfo.empty()) {
        const std::size_t end = mountinfo.find('\n');
        std::string_view line = mountinfo.substr(0, end);
        mountinfo.remove_prefix(end == std::string_view::npos ? mountinfo.size() : end + 1);
        // "36 35 98:0 /root /mount-point options ...": skip four fields.
        for (int field = 0; field < 4 && !line.empty(); ++field) {
            const std::size_t space = line.find(' ');
            line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
        }
        const std::string point = Unescape(line.substr(0, line.find(' ')));
        // A later line over the same point is a mount on top of the earlier one.
        if (!point.empty() && point.front() == '/' && Holds(point, wanted)
            && (!best || point.size() >= best->size()))
            best = point;
    }
    if (!best)
        return std::nullopt;
    return fs::path(*best);
}

} // namespace platform
