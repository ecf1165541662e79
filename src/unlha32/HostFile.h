// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A file on the host, read and written in pieces: archives and members are streamed,
// never held whole in memory. Failures throw UnlhaError (UnlhaReadError or
// UnlhaWriteError) naming the file by the text the caller gave.

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"
#include "platform/PendingFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace unlha {

class HostFile : public ByteSource, public ByteSink {
public:
    // Opens an existing file for reading.
    static HostFile OpenRead(const std::filesystem::path& path, const std::string& displayName);

    // Creates a file in the making in `folder` for writing and reading back (a
    // PendingFile: without a name where the file system allows). Removed unless
    // Place or KeepAs names it.
    static HostFile CreateTemp(const std::filesystem::path& folder, const std::string& displayName);

    HostFile(HostFile&& other) noexcept;
    HostFile& operator=(HostFile&&) = delete;
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;
    ~HostFile() override;

    std::size_t Read(uint8_t* buffer, std::size_t size) override;
    uint64_t Skip(uint64_t size) override;
    void Write(const uint8_t* data, std::size_t size) override;

    uint64_t Tell();
    void Seek(uint64_t offset);
    uint64_t Size();

    // Cuts the file at the current position (after a member was rewritten shorter).
    void TruncateHere();

    // Hands everything to the system and closes the file.
    void Close();

    // Writes everything to the disk and closes the file.
    void SyncAndClose();

    // For a file of CreateTemp: a path that opens the very same file while it is open.
    std::filesystem::path OpenPath() const;

    // For a file of CreateTemp, after SyncAndClose: renames it over `target`.
    void Place(const std::filesystem::path& target);

    // For a file of CreateTemp: gives it the name `target`, which must be free, then
    // writes everything to the disk and closes it.
    void PlaceThenSync(const std::filesystem::path& target);

    // For a file of CreateTemp: hands everything to the system, gives it the free
    // temporary name `name` (platform::NewTempName) and closes it; the caller owns it.
    void KeepAs(const std::filesystem::path& name);

private:
    HostFile(std::FILE* file, std::string displayName, bool writing,
             std::optional<platform::PendingFile> pending = std::nullopt);
    [[noreturn]] void Fail(const char* step) const;

    std::FILE* file_;
    std::string displayName_;
    bool writing_;
    std::optional<platform::PendingFile> pending_; // a file of CreateTemp
};

// Makes a rename in the folder survive a crash.
void SyncFolder(const std::filesystem::path& folder);

// Writes everything written to the file system that holds the folder to the disk: one
// flush for many files, where a flush per file would cost a disk commit each. Throws
// UnlhaError (UnlhaWriteError) naming `displayName` when the disk reports a failure.
void SyncFileSystem(const std::filesystem::path& folder, const std::string& displayName);

} // namespace unlha
