// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Scenery libraries for the benchmarks, written into a throw-away Wine-style prefix.

#include "../support/BenchPrefix.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace scenerybench {

class BenchPrefix : public benchsupport::BenchPrefix {
public:
    BenchPrefix() { std::filesystem::create_directories(DriveC() / "FSFW" / "scenery"); }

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
        std::ofstream(DriveC() / "FSFW" / "scenery" / name, std::ios::binary) << header << body;
        return "C:\\FSFW\\scenery\\" + name;
    }
};

} // namespace scenerybench
