// SPDX-License-Identifier: GPL-2.0-or-later
#include "FolderListing.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

// Works on a dup of `folder`, because fdopendir takes over the descriptor it is given and closedir
// closes it; the caller's descriptor stays open. A failed fstat or dup gives nothing.
std::optional<FolderListing> FolderListing::Read(int folder)
{
    struct stat st;
    const int own = fstat(folder, &st) == 0 ? dup(folder) : -1;
    if (own < 0)
        return std::nullopt;
    DIR* dir = fdopendir(own);
    if (!dir) {
        close(own);
        return std::nullopt;
    }
    std::optional<FolderListing> listing(std::in_place);
    listing->device = st.st_dev;
    listing->inode = st.st_ino;
    while (const dirent* entry = readdir(dir))
        listing->Add(entry->d_name, entry->d_type);
    closedir(dir);
    return listing;
}

// Only the bytes 'A' to 'Z' change, so "ReadMe.TXT" becomes "readme.txt" and every other byte, the
// bytes of a double-byte character included, stays as it is.
std::string FolderListing::Folded(std::string_view hostName)
{
    std::string folded(hostName);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// An exact match anywhere in the variants wins; otherwise the first added is kept. With "A.txt"
// then "a.txt" listed, Find("a.txt") gives the second and Find("A.TXT") the first.
const ListedName* FolderListing::Find(std::string_view hostName) const
{
    const ListedName* first = nullptr;
    const auto found = byFolded_.find(Folded(hostName));
    if (found == byFolded_.end())
        return nullptr;
    for (const std::size_t index : found->second) {
        const ListedName& entry = entries_[index];
        if (entry.name == hostName)
            return &entry;
        if (!first)
            first = &entry;
    }
    return first;
}

void FolderListing::Add(std::string_view hostName, unsigned char type)
{
    // A repeated name only takes the new type, so no variant list ever holds two entries of one
    // name.
    std::vector<std::size_t>& variants = byFolded_[Folded(hostName)];
    for (const std::size_t index : variants) {
        if (entries_[index].name == hostName) {
            entries_[index].type = type;
            return;
        }
    }
    // The index is taken before the push, so it is the new entry's position.
    variants.push_back(entries_.size());
    entries_.push_back({std::string(hostName), type});
}

void FolderListing::Remove(std::string_view hostName)
{
    const auto found = byFolded_.find(Folded(hostName));
    if (found == byFolded_.end())
        return;
    std::vector<std::size_t>& variants = found->second;
    const auto index = std::find_if(variants.begin(), variants.end(),
                                    [&](std::size_t i) { return entries_[i].name == hostName; });
    if (index == variants.end())
        return;
    entries_[*index].name.clear(); // its place stays, so the other indexes still hold
    variants.erase(index);
    // An emptied list is erased, so a missing key always means no variant is listed.
    if (variants.empty())
        byFolded_.erase(found);
}

} // namespace platform::detail
