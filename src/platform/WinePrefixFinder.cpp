// SPDX-License-Identifier: GPL-2.0-or-later
#include "WinePrefixFinder.h"

#include "AsciiText.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Uses the error_code overload, so a missing or unreadable path gives false instead of throwing;
// fs::is_directory follows symbolic links, so a link to a folder counts as a folder.
bool IsFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The sub-folders of a folder, sorted by name; empty when it cannot be read.
std::vector<fs::path> SubFolders(const fs::path& folder)
{
    std::vector<fs::path> folders;
    std::error_code ec;
    // With skip_permission_denied and the error code, an unreadable folder gives an empty list,
    // and a failing increment ends the loop with whatever was gathered so far.
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (IsFolder(it->path()))
            folders.push_back(it->path());
    }
    // Sorted so that the listing within one place goes by name, whatever order the file system
    // returns its entries in.
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Every sub-folder whose name is `name` in any case.
std::vector<fs::path> SubFoldersNamed(const fs::path& folder, std::string_view name)
{
    std::vector<fs::path> matches;
    for (const fs::path& sub : SubFolders(folder)) {
        if (detail::EqualsIgnoringAsciiCase(sub.filename().string(), name))
            matches.push_back(sub);
    }
    return matches;
}

// True when any variant of simFolder in drive_c, in any case, holds a "pilots" folder in any case:
// drive_c/fsfw/PILOTS counts, while an FSFW folder with no pilots folder does not.
bool HoldsInstallation(const fs::path& driveC, std::string_view simFolder)
{
    for (const fs::path& sim : SubFoldersNamed(driveC, simFolder)) {
        if (!SubFoldersNamed(sim, "pilots").empty())
            return true;
    }
    return false;
}

// The prefixes of one place: the sub-folders of `parent`, or only those whose name
// starts with `namePrefix` when one is given.
std::vector<fs::path> Candidates(const fs::path& parent, std::string_view namePrefix = {})
{
    std::vector<fs::path> candidates;
    for (fs::path& sub : SubFolders(parent)) {
        // An empty namePrefix matches every name, so the launcher places take all their
        // sub-folders; with ".wine" the home folder gives ".wine", ".wine64" or ".wine-fs" but not
        // "wine".
        if (sub.filename().string().starts_with(namePrefix))
            candidates.push_back(std::move(sub));
    }
    return candidates;
}

} // namespace

SimulatorsFound SimulatorsInPrefix(const fs::path& prefix)
{
    const fs::path driveC = prefix / "drive_c";
    SimulatorsFound found;
    if (!IsFolder(driveC))
        return found;
    found.fs95 = HoldsInstallation(driveC, "FSFW");
    found.fs5 = HoldsInstallation(driveC, "Fltsim5");
    return found;
}

std::vector<FoundPrefix> FindSimulatorPrefixes(const fs::path& home)
{
    // The home folder's own .wine* folders come first, then each launcher place in the fixed order
    // of the list, so earlier places win when duplicates are dropped.
    std::vector<fs::path> candidates = Candidates(home, ".wine");
    for (const char* place : {".local/share/wineprefixes", ".PlayOnLinux/wineprefix", ".local/share/bottles/bottles",
                              ".var/app/com.usebottles.bottles/data/bottles/bottles", "Games"}) {
        for (fs::path& candidate : Candidates(home / place))
            candidates.push_back(std::move(candidate));
    }

    std::vector<FoundPrefix> found;
    std::vector<fs::path> seen; // the real folders of the prefixes listed
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        // Resolving links lets two paths to one folder compare equal; a candidate that cannot be
        // resolved, such as a dangling link, is skipped.
        const fs::path real = fs::canonical(candidate, ec);
        if (ec || std::find(seen.begin(), seen.end(), real) != seen.end())
            continue;
        const SimulatorsFound simulators = SimulatorsInPrefix(candidate);
        if (!simulators.Any())
            continue;
        // Only prefixes that hold a simulator enter seen; the path as found, links kept, is listed
        // rather than its resolved form.
        seen.push_back(real);
        found.push_back({candidate, simulators});
    }
    return found;
}

} // namespace platform
