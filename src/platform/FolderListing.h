// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Inside the platform layer: the names of one folder as one pass over it found them,
// for the remembered listings of PathCache.h.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::detail {

struct ListedName {
    std::string name;       // the host name; empty once removed
    unsigned char type = 0; // DT_* as the folder gave it
};

class FolderListing {
public:
    // Every entry of the open folder `folder` ("." and ".." included), in the folder's
    // order; the descriptor stays open and keeps its place. Nothing when it cannot be
    // read.
    static std::optional<FolderListing> Read(int folder);

    // The entry of that name; else the first, in the folder's order, that differs from it
    // only in the case of ASCII letters (as Wine finds names); else null.
    const ListedName* Find(std::string_view hostName) const;

    // Calls `visit` for each entry, in the folder's order.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (const ListedName& entry : entries_)
            if (!entry.name.empty())
                visit(entry);
    }

    // Calls `visit` for each entry whose name differs from `hostName` at most in the case
    // of ASCII letters, in the folder's order.
    template <typename Visit>
    void ForEachCaseVariant(std::string_view hostName, Visit&& visit) const
    {
        const auto found = byFolded_.find(Folded(hostName));
        if (found != byFolded_.end())
            for (const std::size_t index : found->second)
                visit(entries_[index]);
    }

    // A name made in the folder (an existing one is kept, with the new type).
    void Add(std::string_view hostName, unsigned char type);
    // A name gone from the folder.
    void Remove(std::string_view hostName);

    // The device and inode of the folder, to know it under another spelling.
    unsigned long device = 0, inode = 0;

private:
    static std::string Folded(std::string_view hostName);

    std::vector<ListedName> entries_;
    // Lower-cased name -> indexes of entries_, in the folder's order.
    std::unordered_map<std::string, std::vector<std::size_t>> byFolded_;
};

} // namespace platform::detail
