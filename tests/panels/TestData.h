// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The fixture files of the panel tests, below $ORVIK_TEST_DATA/panels.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace paneltests {

inline std::string Data(const char* name)
{
    const char* dir = std::getenv("ORVIK_TEST_DATA");
    std::ifstream in(std::filesystem::path(dir ? dir : "") / "panels" / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace paneltests
