// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A file on the host, read and written in pieces: archives and members are streamed,
// never held whole in memory. Failures throw UnlhaError (UnlhaReadError or
// UnlhaWriteError) naming the file by the text the caller gave.

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace unlha {

class HostFile : public ByteSource, public ByteSink {
public:
    // Opens an existing file for reading.
    static HostFile OpenRead(const std::filesystem::path& path, const std::string& displayName);

    // Creates a new file for writing and reading back; fails when the name exists.
    static HostFile CreateNew(const std::filesystem::path& path, const std::string& displayName);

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

private:
    HostFile(std::FILE* file, std::string displayName, bool writing);
    [[noreturn]] void Fail(const char* step) const;

    std::FILE* file_;
    std::string displayName_;
    bool writing_;
};

// Makes a rename in the folder survive a crash.
void SyncFolder(const std::filesystem::path& folder);

// Writes everything written to the file system that holds the folder to the disk: one
// flush for many files, where a flush per file would cost a disk commit each. Throws
// UnlhaError (UnlhaWriteError) naming `displayName` when the disk reports a failure.
void SyncFileSystem(const std::filesystem::path& folder, const std::string& displayName);

} // namespace unlha
