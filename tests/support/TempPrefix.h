// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A throw-away Wine-style prefix for tests: a temporary folder holding drive_c and
// dosdevices/c: -> ../drive_c, with WINEPREFIX, HOME, XDG_CONFIG_HOME and XDG_DATA_HOME
// pointing into it, so no test touches the user's home, real settings or trash. The
// process's current folder is drive_c while the prefix lives; everything is restored
// and removed after.

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class TempPrefix {
public:
    TempPrefix();
    ~TempPrefix();
    TempPrefix(const TempPrefix&) = delete;
    TempPrefix& operator=(const TempPrefix&) = delete;

    const std::filesystem::path& Root() const { return root_; }   // the prefix folder
    std::filesystem::path DriveC() const { return root_ / "drive_c"; }
    std::filesystem::path ConfigHome() const { return root_ / "config"; }
    std::filesystem::path DataHome() const { return root_ / "data"; } // the home trash lies here

    // Host path of a path below drive_c given with "/" ("FSFW/pilots/a.air").
    std::filesystem::path HostPath(std::string_view relative) const;

    // Creates the folders of a path below drive_c and returns its host path.
    std::filesystem::path MakeFolder(std::string_view relative) const;

    // Writes a file below drive_c (folders created) and returns its host path.
    std::filesystem::path WriteFile(std::string_view relative, std::string_view content) const;

    // Reads a file below drive_c; empty when it is missing.
    std::string ReadFile(std::string_view relative) const;
    bool Exists(std::string_view relative) const;

    // Maps another drive letter to a host folder (dosdevices/x: link).
    void MapDrive(char letter, const std::filesystem::path& target) const;

private:
    std::filesystem::path root_;
    std::filesystem::path oldCwd_;
    std::string oldPrefix_, oldHome_, oldConfig_, oldData_;
    bool hadPrefix_ = false, hadHome_ = false, hadConfig_ = false, hadData_ = false;
};

} // namespace testsupport
