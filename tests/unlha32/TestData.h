// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Contents that exercise the coder's cases: nothing, one byte, long runs, random bytes
// that do not shrink, text, and structured binary like the program's model and texture
// files, several larger than the 64 KiB a block or buffer holds.

#include <string>
#include <vector>

namespace unlha_test {

struct Sample {
    std::string name;
    std::string bytes;
};

std::string RandomBytes(std::size_t size, unsigned seed);
std::string TextLike(std::size_t size, unsigned seed);
std::string ModelLike(std::size_t size, unsigned seed);   // records of 16-bit coordinates and opcodes
std::string TextureLike(std::size_t side, unsigned seed); // 8-bit pixels with smooth areas

std::vector<Sample> Samples();

} // namespace unlha_test
