// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The version keeper of a change being recorded: the bytes a save replaces become a
// version of the change's installation, and the file one the change touched.

#include "history/VersionKeeper.h"

namespace journal {

class Journal;
class Recording;

class RecordingKeeper final : public history::VersionKeeper {
public:
    RecordingKeeper(Journal& journal, Recording& recording) : journal_(journal), recording_(recording) {}

    // Throws platform::FileCreateError naming the file, with the journal's reason,
    // when the bytes could not be kept; throws platform::FileOpenError when the file
    // is there but cannot be read.
    void BeforeReplacing(history::KeptFile file, std::string_view winPath) override;

private:
    Journal& journal_;
    Recording& recording_;
};

} // namespace journal
