// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Archives as other systems' LHA tools write them, built byte by byte from the layouts
// described in tests/data/unlha32/foreign/README, where copies of them lie (they seed
// the reader's fuzzer too).

#include <string>
#include <vector>

namespace unlha_test {

struct ExpectedFile {
    std::string name;
    std::string content;
};

struct ForeignArchive {
    std::string file;                // its name in tests/data/unlha32/foreign
    std::string bytes;
    std::vector<ExpectedFile> files; // what extracting every member into one folder gives
};

std::vector<ForeignArchive> ForeignArchives();

} // namespace unlha_test
