// SPDX-License-Identifier: GPL-2.0-or-later
#include "history/UnchangedFiles.h"

#include "platform/Errors.h"

namespace history {

void UnchangedFiles::Take(const std::vector<std::string>& winPaths)
{
    files_.clear();
    for (const std::string& path : winPaths) {
        try {
            if (const auto fingerprint = platform::FingerprintFile(path))
                files_.emplace_back(path, *fingerprint);
        } catch (const platform::FileOpenError&) {
            // A file that cannot be read now cannot be compared later; the operation
            // the undo runs finds it in its way anyway.
        }
    }
}

std::string UnchangedFiles::FirstChanged() const
{
    for (const auto& [path, fingerprint] : files_) {
        try {
            const platform::DiskChange change = platform::CompareWithDisk(path, fingerprint);
            if (change == platform::DiskChange::Changed || change == platform::DiskChange::Gone)
                return path;
        } catch (const platform::FileOpenError&) {
            return path;
        }
    }
    return {};
}

} // namespace history
