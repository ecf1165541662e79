// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The set files of one simulator: "NAME.set" in a folder of their own beside the
// settings file (sets/FSFW or sets/FS5 in the settings' folder). Every write replaces
// its file atomically; a file that cannot be read as a set is reported and never
// written over, so a hand edit gone wrong loses nothing.

#include "messages/Message.h"
#include "sets/AddonSet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sets {

enum class StoreStatus {
    Ok,
    BadName,  // the name cannot be a set's name (see ValidSetName)
    Missing,  // no set of that name
    Exists,   // a rename would replace another set
    Damaged,  // the file is there but is no set; it was left alone
    Failed,   // the file system refused (message says why)
};

struct StoreResult {
    StoreStatus status = StoreStatus::Ok;
    messages::Message message; // names the file and the reason when not Ok
    bool Ok() const { return status == StoreStatus::Ok; }
};

struct LoadedSet {
    StoreResult result;
    AddonSet set;
};

// A set's name is what the user typed (UTF-8): not empty, at most 100 bytes, no '/',
// '\\' or control character, not starting with '.' and not starting or ending with a
// space, so that it is a plain file name everywhere.
bool ValidSetName(std::string_view name);

class SetStore {
public:
    explicit SetStore(std::filesystem::path folder);

    // The folder of a simulator's sets beside the settings file; `simulator` is the
    // simulator's key, "FSFW" or "FS5" (session::SimulatorKey).
    static std::filesystem::path FolderFor(std::string_view simulator);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FileOf(std::string_view name) const;

    // The names of the sets there, sorted; none when the folder is missing.
    std::vector<std::string> Names() const;

    LoadedSet Load(std::string_view name) const;

    // Writes the set under the name, making the folder when it is missing, replacing a
    // set of that name but never a damaged file.
    StoreResult Save(std::string_view name, const AddonSet& set) const;

    StoreResult Rename(std::string_view from, std::string_view to) const;
    StoreResult Remove(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

} // namespace sets
