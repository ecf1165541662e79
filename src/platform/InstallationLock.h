// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One writer at a time, between processes: an exclusive flock(2) on a lock file.
// The lock belongs to the open file description, so the kernel drops it when the
// holder closes the file or its process ends, however it ends: a killed run never
// blocks the next one, and the file itself is never removed (removing it would let
// two runs lock two different files of one name). The holder writes its process id
// and what it does into the file, so that a run that finds the lock held can name it.
// The descriptor is closed on exec: no child process keeps the lock.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The run that holds a lock, as it wrote itself into the lock file.
struct LockHolder {
    long pid = 0;          // 0 when the file names none (a holder that has not written yet)
    std::string operation; // what it does, UTF-8

    bool operator==(const LockHolder&) const = default;
};

class InstallationLock {
public:
    // Opens the lock file, making it and its folder when missing. Throws
    // FileCreateError naming the file when it cannot be opened.
    explicit InstallationLock(std::filesystem::path file);
    // Releases the lock when held.
    ~InstallationLock();
    InstallationLock(const InstallationLock&) = delete;
    InstallationLock& operator=(const InstallationLock&) = delete;

    // One try, without waiting. True when the lock is ours now (or was already): this
    // process's id and `operation` (UTF-8, one line) are then in the file. False when
    // another open file description holds it, in this process or another.
    bool TryTake(std::string_view operation);
    // Empties the file and releases the lock, when held.
    void Release();
    bool Held() const { return held_; }

    // Who holds the lock as the file says: nobody when it was released, the last
    // holder when that was killed.
    LockHolder Holder() const;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool held_ = false;
};

} // namespace platform
