// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The temporary file of an atomic replace: made beside the target (a PendingFile,
// without a name where the file system allows), filled, flushed to disk and renamed
// over the target. Until Commit() succeeds the target is untouched, and a TempFile
// that is not committed removes itself.

#include "PendingFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class TempFile {
public:
    // Creates the file, mode 0644 less the umask. `displayName` is the name the errors
    // give. Every step that fails throws FileCreateError naming the file and the step.
    TempFile(std::filesystem::path target, std::string displayName);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Descriptor() const { return file_.Descriptor(); }
    void Write(std::string_view data);

    // Throws FileCreateError for `step`, with the reason errno gives.
    [[noreturn]] void Fail(const messages::Text& step) const;

    // Flushes the file, closes it, renames it over the target and syncs the folder.
    void Commit();

private:
    PendingFile Open(const std::filesystem::path& folder) const;

    std::filesystem::path target_;
    std::string displayName_;
    PendingFile file_;
};

} // namespace platform
