// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The versions kept of the files the program rewrites whole, the scenery library and
// the panel set: before each save replaces one, its bytes go here. Contents are
// stored once however many versions share them (keyed by their hash, and compared
// byte for byte, so two contents of one hash are both kept). The versions of an
// installation are pruned oldest first beyond a size or an age; the newest few of
// each kind are never pruned (KeepLimits).

#include "journal/Entry.h"
#include "messages/Outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

class Journal;

// "library" or "panels".
inline constexpr const char* LibraryKind = "library";
inline constexpr const char* PanelSetKind = "panels";

struct Version {
    std::int64_t id = 0;
    std::int64_t keptMs = 0;   // when it was replaced
    std::string path;          // the file it was, as the simulator names it
    std::int64_t size = 0;
    std::optional<std::int64_t> entry; // the change that replaced it, when recorded
};

// What pruning keeps of one installation.
struct KeepLimits {
    std::int64_t maxBytes = 50LL * 1024 * 1024; // the bytes its versions hold, each counted
    std::int64_t maxAgeMs = 365LL * 24 * 60 * 60 * 1000;
    int keepAtLeast = 20; // of each kind, whatever they weigh or however old
};

class Versions {
public:
    explicit Versions(Journal& journal, KeepLimits limits = {}) : journal_(journal), limits_(limits) {}

    // Keeps `bytes`, the content of `path` about to be replaced, then prunes the
    // installation's versions. Failed: the file must not be replaced.
    messages::Outcome Keep(const Installation& installation, std::string_view kind, std::string_view path,
                           std::string_view bytes, std::optional<std::int64_t> entry);

    // The installation's versions of one kind, newest first.
    messages::Outcome List(const Installation& installation, std::string_view kind, std::vector<Version>& versions);

    // One version with its bytes; nothing in `version` when the installation has no
    // version of that id and kind.
    messages::Outcome Read(const Installation& installation, std::string_view kind, std::int64_t id,
                           std::optional<Version>& version, std::string& bytes);

    // The first version of a kind the change `entry` kept: the file as it was before
    // that change. Nothing in `version` when it kept none.
    messages::Outcome KeptBy(std::int64_t entry, std::string_view kind, std::optional<Version>& version,
                             std::string& bytes);

private:
    void Prune(std::int64_t installation);

    Journal& journal_;
    KeepLimits limits_;
};

} // namespace journal
