// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/Recording.h"

#include "journal/Journal.h"
#include "platform/Errors.h"

namespace journal {
namespace {

// A file that is there but cannot be read is recorded as none: the journal says what
// it can, and the change is not held up for a file it only describes.
std::optional<platform::FileFingerprint> Print(const std::string& winPath)
{
    try {
        return platform::FingerprintFile(winPath);
    } catch (const platform::FileOpenError&) {
        return std::nullopt;
    }
}

} // namespace

messages::Outcome Recording::Begin(const NewEntry& entry)
{
    installation_ = entry.installation;
    return journal_.Begin(entry, id_);
}

void Recording::Before(const std::vector<std::string>& winPaths)
{
    for (const std::string& path : winPaths) {
        if (!before_.count(path))
            before_.emplace(path, Print(path));
    }
}

std::vector<FileChange> Recording::After(const std::vector<std::string>& winPaths)
{
    std::vector<FileChange> changes;
    for (const std::string& path : winPaths) {
        const auto known = before_.find(path);
        changes.push_back({path, known == before_.end() ? std::nullopt : known->second, Print(path)});
        settled_[path] = true;
    }
    return changes;
}

messages::Outcome Recording::Done(std::size_t index, const std::vector<std::string>& winPaths)
{
    ++done_;
    return journal_.Progress(id_, index, After(winPaths));
}

messages::Outcome Recording::Finish(const messages::Outcome& outcome)
{
    std::vector<std::string> open;
    for (const auto& [path, print] : before_) {
        if (!settled_.count(path))
            open.push_back(path);
    }
    return journal_.Complete(id_, outcome, After(open));
}

} // namespace journal
