// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A file in the making in a folder, which gets its final name only when it is
// complete. Where the file system allows (O_TMPFILE) it has no name at all until
// then, so a killed run leaves nothing behind; elsewhere it has a temporary name of
// ours (OwnTemps.h), held by an flock while it is open, which a later run removes once
// this run is gone. Creating the first one in a folder removes the leftovers there.
//
// Every failure throws PendingFileError: a std::system_error with the errno value and
// the step.

#include "messages/Text.h"

#include <filesystem>
#include <system_error>

namespace platform {

class PendingFileError : public std::system_error {
public:
    // `step` reads "<step>: %1" (platform/PlatformMessages.h), %1 for the system's
    // reason; what() reads the same, as a std::system_error puts it.
    PendingFileError(int error, const messages::Text& step);
    const messages::Text& Step() const { return *step_; }

private:
    const messages::Text* step_;
};

class PendingFile {
public:
    // Opens a new, empty file in `folder` for reading and writing, with `mode` less the
    // umask.
    explicit PendingFile(const std::filesystem::path& folder, unsigned mode = 0666);
    // Closes the file; a temporary name it still has is removed.
    ~PendingFile();
    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int Descriptor() const { return fd_; }

    // A path that opens this very file while it is open: its temporary name, or its
    // entry in /proc/self/fd while it has none.
    std::filesystem::path OpenPath() const;

    // Gives the file the name `target` in its folder, replacing a file of that name in
    // one step (a temporary name first, then a rename). Keeps the file open.
    void Place(const std::filesystem::path& target);

    // Gives the file the free name `name` (NewTempName) and closes it: the caller owns
    // the name from now on. A rename later makes it final.
    void KeepAs(const std::filesystem::path& name);

private:
    // `step` names the step a failure reports.
    void GiveTemporaryName(const messages::Text& step);
    void Close();

    std::filesystem::path folder_;
    std::filesystem::path name_; // its temporary name; empty while it has none
    int fd_ = -1;
};

} // namespace platform
