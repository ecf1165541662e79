// SPDX-License-Identifier: GPL-2.0-or-later
// Runs one archiver command line through the library's entry point, so the archiver can
// be timed as a whole process beside other archivers. Prints the output buffer and
// exits with the result code.

#include "unlha32/Unlha.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: unlha32_cli '<command line>'\n");
        return 2;
    }
    std::vector<char> output(64 * 1024);
    const int result = Unlha(nullptr, argv[1], output.data(), static_cast<uint32_t>(output.size()));
    std::fputs(output.data(), result == 0 ? stdout : stderr);
    return result;
}
