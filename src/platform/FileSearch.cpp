// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileSearch.h"

#include "CodePage.h"
#include "FolderWalk.h"
#include "RememberedFolders.h"
#include "WinPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace fs = std::filesystem;

namespace platform {
namespace {

// A name as characters: one byte, or a lead and a trail byte of code page 932 as one
// unit, so a trail byte is never taken for "\" or a letter. Single-byte letters are
// upper-cased, which makes the match ignore case.
void Characters(std::string_view text, std::vector<uint16_t>& units)
{
    units.clear();
    units.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsLeadByte(c) && i + 1 < text.size()) {
            units.push_back(static_cast<uint16_t>(c << 8 | static_cast<unsigned char>(text[++i])));
        } else {
            units.push_back(c >= 'a' && c <= 'z' ? static_cast<uint16_t>(c - 'a' + 'A') : c);
        }
    }
}

std::vector<uint16_t> Characters(std::string_view text)
{
    std::vector<uint16_t> units;
    Characters(text, units);
    return units;
}

bool Match(const std::vector<uint16_t>& pattern, size_t patternEnd, const std::vector<uint16_t>& name)
{
    size_t p = 0, n = 0;
    size_t star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < patternEnd && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < patternEnd && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < patternEnd && pattern[p] == '*')
        ++p;
    return p == patternEnd;
}

bool IsForbidden(unsigned char c)
{
    switch (c) {
    case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return c < 0x20;
    }
}

bool HasForbiddenCharacter(std::string_view name)
{
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (IsLeadByte(c) && i + 1 < name.size())
            ++i;
        else if (IsForbidden(c))
            return true;
    }
    return false;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Splits "folder\pattern" at its last separator, keeping the separator with the folder
// so that "\*.air" and "C:\*.air" search a root; "C:*.air" searches drive C's current
// folder and a bare pattern the current folder.
std::pair<std::string_view, std::string_view> SplitPattern(std::string_view text)
{
    size_t cut = 0;
    if (text.size() >= 2 && text[1] == ':')
        cut = 2;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size())
            ++i;
        else if (IsSeparator(text[i]))
            cut = i + 1;
    }
    return {text.substr(0, cut), text.substr(cut)};
}

struct OpenFolder {
    explicit OpenFolder(const fs::path& folder) : fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder()
    {
        if (fd >= 0)
            close(fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    const int fd;
};

bool MatchCharacters(const std::vector<uint16_t>& p, const std::vector<uint16_t>& n)
{
    if (Match(p, p.size(), n))
        return true;
    // A trailing ".*" also matches a name without a dot, which is what makes "*.*" match
    // every name on Windows.
    const size_t size = p.size();
    return size >= 2 && p[size - 2] == '.' && p[size - 1] == '*' && Match(p, size - 2, n);
}

} // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    return MatchCharacters(Characters(pattern), Characters(name));
}

void detail::WalkFolder(std::string_view winPattern, bool filesOnly, const std::function<void(FolderEntry&)>& visit)
{
    const auto [folderText, pattern] = SplitPattern(winPattern);
    if (pattern.empty())
        return;
    const auto folder = ResolvePath(folderText);
    if (!folder)
        return;
    // Open for the visits, which look at the entries relative to it.
    const OpenFolder open(*folder);
    if (open.fd < 0)
        return;
    // The entries whose names match, taken from the listing under its lock; the visits
    // come after, free to use this layer.
    struct Found {
        ListedName entry;
        std::string name;
    };
    std::vector<Found> matches;
    const auto characters = Characters(pattern);
    std::vector<uint16_t> nameCharacters;
    const auto consider = [&](const ListedName& entry) {
        const std::string_view hostName = entry.name;
        if (filesOnly && (entry.type == DT_DIR || hostName.front() == '.'))
            return; // a folder, or hidden by its name
        auto name = HostNameToProgram(hostName);
        if (!name || HasForbiddenCharacter(*name))
            return;
        Characters(*name, nameCharacters);
        if (MatchCharacters(characters, nameCharacters))
            matches.push_back({entry, std::move(*name)});
    };
    // A name without wildcards can only match the names that differ from it in the case
    // of ASCII letters: those are looked up, not the whole folder walked. Each still
    // passes the full test.
    const auto hostPattern = pattern.find_first_of("*?") == std::string_view::npos ? ProgramNameToHost(pattern)
                                                                                   : std::nullopt;
    const bool read = UseListing(*folder, open.fd, [&](const FolderListing& listing) {
        if (hostPattern)
            listing.ForEachCaseVariant(*hostPattern, consider);
        else
            listing.ForEach(consider);
    });
    if (!read)
        return;
    // A drive's root has no "." and ".."; only a pattern that matches them needs to
    // know whether this is one, which takes a look at every drive.
    std::optional<bool> root;
    detail::FolderEntry item;
    item.folder = open.fd;
    item.hostFolder = &*folder;
    item.winFolder = folderText;
    for (Found& match : matches) {
        if (match.entry.name == "." || match.entry.name == "..") {
            if (!root)
                root = IsDriveRoot(*folder);
            if (*root)
                continue;
        }
        item.hostName = match.entry.name.c_str();
        item.type = match.entry.type;
        item.name = std::move(match.name);
        visit(item);
    }
}

namespace {

// The folder search behind both calls: each matching entry examined relative to the
// open folder.
std::vector<FoundEntry> Search(std::string_view winPattern, bool filesOnly)
{
    std::vector<FoundEntry> found;
    // Each entry's host path, for its extended attribute: the folder's part is kept.
    std::string hostPath;
    std::size_t folderLength = 0;
    detail::WalkFolder(winPattern, filesOnly, [&](detail::FolderEntry& entry) {
        if (hostPath.empty()) {
            hostPath = entry.hostFolder->native();
            if (hostPath.empty() || hostPath.back() != '/')
                hostPath += '/';
            folderLength = hostPath.size();
        }
        // A link counts as what it leads to; a broken one as itself.
        struct stat st;
        if (fstatat(entry.folder, entry.hostName, &st, 0) != 0
            && fstatat(entry.folder, entry.hostName, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return; // gone since the folder was read
        hostPath.resize(folderLength);
        hostPath += entry.hostName;
        FoundEntry item;
        item.attributes = AttributesFromStat(st, entry.hostName, hostPath.c_str(), &item.size);
        item.name = std::move(entry.name);
        found.push_back(std::move(item));
    });
    return found;
}

} // namespace

std::vector<FoundEntry> FindEntries(std::string_view winPattern)
{
    return Search(winPattern, false);
}

std::vector<FoundEntry> FindFiles(std::string_view winPattern)
{
    std::vector<FoundEntry> files = Search(winPattern, true);
    std::erase_if(files, [](const FoundEntry& entry) {
        return (entry.attributes & (AttrDirectory | AttrHidden | AttrSystem)) != 0;
    });
    return files;
}

} // namespace platform
