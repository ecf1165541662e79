// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/RecordingKeeper.h"

#include "journal/Journal.h"
#include "journal/Recording.h"
#include "journal/Versions.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/FileOps.h"

#include <string>

namespace journal {

void RecordingKeeper::BeforeReplacing(history::KeptFile file, std::string_view winPath)
{
    const std::string path(winPath);
    // The path goes to Before first, so its fingerprint before this save is taken even when the
    // save creates the file.
    recording_.Before({path});
    // A file made by this save replaces nothing.
    if (!platform::FileExists(path))
        return;
    const std::string bytes = platform::ReadFileBytes(path);
    // The replaced bytes become a version of the change's installation, tied to this change's id;
    // if keeping fails, FileCreateError is thrown with the journal's English reason.
    const messages::Outcome kept = Versions(journal_).Keep(
        recording_.Where(), file == history::KeptFile::Library ? LibraryKind : PanelSetKind, path, bytes,
        recording_.Id());
    if (!kept.IsDone())
        throw platform::FileCreateError(path, messages::English(kept.Reason()));
}

} // namespace journal
