// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary command lines to the program's command line parser, in memory: the
// bytes split at zero bytes into arguments, as the kernel hands them over. A line is
// either the window's, a usage error with its text, or a command.

#include "commands/Invocation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "command line: %s\n", what);
    std::abort();
}

} // namespace

// Qt's parser makes a few dozen small allocations a line: with AddressSanitizer's
// full allocation stacks and its 256 MiB quarantine those, not the parser, would set
// the pace. Short stacks and a small quarantine still catch every overflow and most
// uses after free.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=4:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList arguments{"orvik-manager"};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        const std::string_view argument = rest.substr(0, end);
        arguments.append(QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const commands::ParsedLine line = commands::ParseCommandLine(arguments);
    if (!line.error.empty() && line.invocation)
        Fail("a usage error that still runs a command");
    if (line.invocation) {
        const commands::Invocation& invocation = *line.invocation;
        const bool asked = invocation.help || invocation.version || invocation.listPrefixes;
        if (!asked && invocation.command.isEmpty())
            Fail("a command line with neither a command nor an option of its own");
    }
    return 0;
}
