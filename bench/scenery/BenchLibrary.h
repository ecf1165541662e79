// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Scenery libraries for the benchmarks, written into a throw-away Wine-style prefix
// (WINEPREFIX, HOME and XDG_CONFIG_HOME point into it; removed at the end).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace scenerybench {

class BenchPrefix {
public:
    BenchPrefix()
    {
        namespace fs = std::filesystem;
        std::string templ = (fs::temp_directory_path() / "orvik-bench-XXXXXX").string();
        if (!mkdtemp(templ.data()))
            throw std::runtime_error("mkdtemp failed");
        root_ = templ;
        fs::create_directories(root_ / "drive_c" / "FSFW" / "scenery");
        fs::create_directories(root_ / "dosdevices");
        fs::create_directory_symlink("../drive_c", root_ / "dosdevices" / "c:");
        setenv("WINEPREFIX", root_.c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    ~BenchPrefix()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchPrefix(const BenchPrefix&) = delete;
    BenchPrefix& operator=(const BenchPrefix&) = delete;

    // Writes a library of `areas` entries as C:\FSFW\scenery\<name> and returns that path.
    // Titles are numbers in a shuffled order, area texts empty, every entry available:
    // 3,000 such entries fill 27,049 of the 30,720 bytes a library may hold.
    std::string WriteLibrary(const std::string& name, int areas) const
    {
        std::string body;
        body += '\0';                                        // title
        body += '\0';                                        // description
        body += std::string("\1\0\3\0\4\0\0\0", 8);          // fixed block
        body += '\0';                                        // old list
        const std::size_t areaList = 36 + body.size();
        for (int i = 0; i < areas; ++i) {
            const int n = (i * 7919) % areas;
            body += std::string("\1\0\1", 3);
            body += '\0';
            body += std::to_string(n) + '\0';
        }
        body += '\0';
        const std::size_t tail = 36 + body.size();
        body += '\0';
        std::string header(36, '\0');
        auto word = [&header](std::size_t at, std::size_t v) {
            header[at] = static_cast<char>(v & 0xFF);
            header[at + 1] = static_cast<char>(v >> 8);
        };
        word(0, 36 + body.size());
        word(4, 36);
        word(6, 37);
        word(8, 38);
        word(14, 46);
        word(10, areaList);
        word(12, tail);
        std::ofstream(root_ / "drive_c" / "FSFW" / "scenery" / name, std::ios::binary) << header << body;
        return "C:\\FSFW\\scenery\\" + name;
    }

private:
    std::filesystem::path root_;
};

} // namespace scenerybench
