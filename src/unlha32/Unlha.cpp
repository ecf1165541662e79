// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/Unlha.h"

#include "unlha32/CommandLine.h"
#include "unlha32/Commands.h"
#include "unlha32/UnlhaError.h"

#include "platform/PathCache.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>

namespace {

void WriteOutput(char* output, uint32_t outputSize, const std::string& text)
{
    if (output == nullptr || outputSize == 0)
        return;
    const std::size_t n = std::min<std::size_t>(text.size(), outputSize - 1);
    std::memcpy(output, text.data(), n);
    output[n] = '\0';
}

} // namespace

extern "C" int Unlha(void* /*ownerWindow*/, const char* commandLine, char* output, uint32_t outputSize)
{
    // One call is one operation of the library's own copy of the platform code: the
    // caller's changes between calls are not told to it.
    const platform::PathCacheScope remembered;
    // Nothing may escape into the caller, which is no C++ and cannot catch.
    try {
        if (commandLine == nullptr)
            throw unlha::UnlhaError(UnlhaBadCommandLine, "command line: none given");
        const unlha::CommandLine line = unlha::ParseCommandLine(commandLine);
        std::string text;
        switch (line.command) {
        case 'a':
            text = unlha::RunAdd(line);
            break;
        case 'e':
            text = unlha::RunExtract(line);
            break;
        case 'l':
            text = unlha::RunList(line);
            break;
        default:
            text = unlha::RunTest(line);
            break;
        }
        WriteOutput(output, outputSize, text);
        return UnlhaOk;
    } catch (const unlha::UnlhaError& e) {
        WriteOutput(output, outputSize, std::string(e.what()) + "\n");
        return e.Code();
    } catch (const std::bad_alloc&) {
        WriteOutput(output, outputSize, "out of memory\n");
    } catch (const std::exception& e) {
        WriteOutput(output, outputSize, std::string(e.what()) + "\n");
    } catch (...) {
        WriteOutput(output, outputSize, "unexpected failure\n");
    }
    return UnlhaInternalError;
}
