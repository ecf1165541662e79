// SPDX-License-Identifier: GPL-2.0-or-later
// The command-line parser on arbitrary text: it either rejects the line with
// UnlhaBadCommandLine or gives a command it knows, an archive named ".lzh", and
// options it accepts.

#include "unlha32/CommandLine.h"
#include "unlha32/UnlhaError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <strings.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const unlha::CommandLine line = unlha::ParseCommandLine(text);
        const std::string& archive = line.archive;
        if (std::string("aelt").find(line.command) == std::string::npos || archive.size() < 4 ||
            strcasecmp(archive.c_str() + archive.size() - 4, ".lzh") != 0)
            std::abort();
        for (const std::string& option : line.options)
            if (option.empty() || option[0] != '-')
                std::abort();
    } catch (const unlha::UnlhaError& e) {
        if (e.Code() != UnlhaBadCommandLine)
            std::abort();
    }
    return 0;
}
