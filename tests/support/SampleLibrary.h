// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The sample scenery library of tests/data/scenery/world.vis: seven areas, five
// available and two sleeping, with an old list.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

inline std::string SampleLibrary()
{
    const char* data = std::getenv("ORVIK_TEST_DATA");
    std::ifstream in(std::string(data ? data : "") + "/scenery/world.vis", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty())
        ADD_FAILURE() << "no sample library below ORVIK_TEST_DATA";
    return bytes;
}

} // namespace testsupport
