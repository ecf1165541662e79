// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The writer lock of one simulator installation: while one run of the program changes
// the files of a simulator (its add-ons, its scenery library, its panel set), no other
// run does; a run that only reads takes no lock. The lock is held for one operation
// and released when it ends. Its file lies beside the settings, in "locks", named
// after the installation: the Wine prefix and the simulator folder, by the host
// folder they lead to, so that two spellings of one folder share one lock.

#include "platform/InstallationLock.h"
#include "session/WriterWait.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace session {

class WriterLock {
public:
    // Takes the lock of the installation of `simFolder` (as the settings hold it, in
    // the Wine prefix in use), for `operation` (UTF-8,
    // one line: what the run does, for the message of a run that waits), trying again
    // while `wait` lets it; released when this ends. Throws platform::FileCreateError
    // when the lock file cannot be made.
    WriterLock(const std::string& simFolder, std::string_view operation, WriterWait& wait);

    bool Held() const { return lock_.Held(); }
    // The run that kept the lock, when it is not held.
    const platform::LockHolder& Other() const { return other_; }

    // The lock file of the installation of `simFolder`.
    static std::filesystem::path FileFor(const std::string& simFolder);

private:
    platform::InstallationLock lock_;
    platform::LockHolder other_;
};

} // namespace session
