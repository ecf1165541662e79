// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Makes one file impossible to delete, rename or change, also for root (tests run as
// root, where permission bits stop nothing): the file system's immutable flag. Needs
// CAP_LINUX_IMMUTABLE and a file system that keeps the flag; Active() tells whether it
// took. The flag is cleared again on destruction so the test folder can be removed.

#include <filesystem>

namespace testsupport {

class UndeletableFile {
public:
    explicit UndeletableFile(std::filesystem::path path);
    ~UndeletableFile();
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

    bool Active() const { return active_; }

private:
    bool SetImmutable(bool on) const;

    std::filesystem::path path_;
    bool active_ = false;
};

} // namespace testsupport
