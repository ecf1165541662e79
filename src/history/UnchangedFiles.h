// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The files a step left behind, as it left them, so that its undo can first make sure
// no other program changed or removed them since: an undo must not pack or move a
// file that is no longer what the step made.

#include "platform/FileFingerprint.h"

#include <string>
#include <utility>
#include <vector>

namespace history {

class UnchangedFiles {
public:
    // Takes the fingerprint of each file that is there (Windows-style paths); a file
    // that is not there is not watched.
    void Take(const std::vector<std::string>& winPaths);

    // The first watched file that was changed or removed since Take; empty when none.
    std::string FirstChanged() const;

private:
    std::vector<std::pair<std::string, platform::FileFingerprint>> files_;
};

} // namespace history
