// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/FailureText.h"

namespace situations {

// An empty text means the move came through; waking picks the folder the file was going into.
std::string FailureText(const TSituation& entry, MoveResult result, bool waking)
{
    switch (result) {
    case MoveResult::Moved:
        return {};
    case MoveResult::Refused:
        return std::string("a file ") + entry.FileName + " is in the " + (waking ? "pilots folder" : "garage") +
               " already and belongs to another situation";
    case MoveResult::Failed:
        return "the file could not be moved";
    }
    // Reached only for a value outside the three cases.
    return "unknown error";
}

} // namespace situations
