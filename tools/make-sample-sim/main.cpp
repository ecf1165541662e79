// SPDX-License-Identifier: GPL-2.0-or-later
// make-sample-sim: writes a made-up FS95 and FS 5.1 installation into a Wine-style
// prefix, for trying the program and for its interface tests.

#include "SamplePrefix.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

void Usage(std::ostream& out)
{
    out << "usage: make-sample-sim PREFIX\n"
           "Writes a sample FS95 (drive_c/FSFW) and FS 5.1 (drive_c/Fltsim5) into the Wine-style\n"
           "prefix folder PREFIX, with dosdevices/c: leading to drive_c. Sleeping aircraft are\n"
           "packed with libunlha32.so from the program's folder when it is there.\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        Usage(std::cout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        Usage(std::cerr);
        return 2;
    }
    try {
        samplesim::SamplePrefix(argv[1]).Write(std::cout);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make-sample-sim: " << e.what() << "\n";
        return 1;
    }
}
