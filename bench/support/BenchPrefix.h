// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A throw-away Wine-style prefix for the benchmarks: drive C and nothing else, with
// WINEPREFIX, HOME, XDG_CONFIG_HOME and XDG_DATA_HOME pointing into it so a run touches no real
// settings; removed at the end.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace benchsupport {

class BenchPrefix {
public:
    BenchPrefix()
    {
        namespace fs = std::filesystem;
        std::string templ = (fs::temp_directory_path() / "orvik-bench-XXXXXX").string();
        if (!mkdtemp(templ.data()))
            throw std::runtime_error("mkdtemp failed");
        root_ = templ;
        fs::create_directories(root_ / "drive_c");
        fs::create_directories(root_ / "dosdevices");
        fs::create_directory_symlink("../drive_c", root_ / "dosdevices" / "c:");
        setenv("WINEPREFIX", root_.c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    }
    ~BenchPrefix()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchPrefix(const BenchPrefix&) = delete;
    BenchPrefix& operator=(const BenchPrefix&) = delete;

    std::filesystem::path DriveC() const { return root_ / "drive_c"; }

private:
    std::filesystem::path root_;
};

} // namespace benchsupport
