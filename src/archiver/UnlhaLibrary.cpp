// SPDX-License-Identifier: GPL-2.0-or-later
#include "archiver/UnlhaLibrary.h"

#include "platform/PathCache.h"
#include "platform/WinPath.h"

#include <cctype>
#include <utility>
#include <vector>

namespace archiver {
namespace {

// Large enough for the listing of an aircraft archive with many textures.
constexpr uint32_t OutputBufferSize = 256 * 1024;

// The command and the archive of a command line, split as the archiver splits it: at
// spaces and tabs outside double quotes, the quotes removed, options ("-m") skipped.
struct CommandAndArchive {
    std::string command;
    std::string archive;
};

CommandAndArchive SplitCommand(const std::string& commandLine)
{
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false, inToken = false;
    for (const char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inToken = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inToken)
                tokens.push_back(std::exchange(token, {}));
            inToken = false;
        } else {
            token += c;
            inToken = true;
        }
    }
    if (inToken)
        tokens.push_back(token);
    CommandAndArchive split;
    if (tokens.empty())
        return split;
    for (const char c : tokens[0])
        split.command += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (tokens[i].empty() || tokens[i][0] != '-') {
            split.archive = tokens[i];
            break;
        }
    }
    return split;
}

// The library changes folders through its own copy of the platform code, which tells
// nothing to the listings remembered here. Going by the command: a listing or a test
// changes nothing, an add writes only in the archive's folder (the archive, and its
// temporary files beside it), and anything else may have written anywhere.
void ForgetWhatTheRunMayHaveChanged(const std::string& commandLine)
{
    const CommandAndArchive split = SplitCommand(commandLine);
    if (split.command == "l" || split.command == "t")
        return;
    if (split.command == "a") {
        const std::string folder = platform::ExtractFileDir(split.archive);
        if (!folder.empty()) {
            platform::ForgetListingOf(folder);
            return;
        }
    }
    platform::ForgetListings();
}

} // namespace

UnlhaLibrary::UnlhaLibrary(const std::string& windowsName, void* ownerWindow)
    : library_(platform::LoadLibrary(windowsName.c_str()))
    , entry_(reinterpret_cast<Entry>(platform::GetProcAddress(library_, "Unlha")))
    , owner_(ownerWindow)
{
}

UnlhaLibrary::~UnlhaLibrary()
{
    Unload();
}

UnlhaLibrary::UnlhaLibrary(UnlhaLibrary&& other) noexcept
    : library_(std::exchange(other.library_, nullptr))
    , entry_(std::exchange(other.entry_, nullptr))
    , owner_(std::exchange(other.owner_, nullptr))
{
}

UnlhaLibrary& UnlhaLibrary::operator=(UnlhaLibrary&& other) noexcept
{
    if (this != &other) {
        Unload();
        library_ = std::exchange(other.library_, nullptr);
        entry_ = std::exchange(other.entry_, nullptr);
        owner_ = std::exchange(other.owner_, nullptr);
    }
    return *this;
}

void UnlhaLibrary::Unload() noexcept
{
    // The entry point goes first: nothing may be called once the library is gone.
    entry_ = nullptr;
    owner_ = nullptr;
    platform::FreeLibrary(std::exchange(library_, nullptr));
}

int32_t UnlhaLibrary::Run(const std::string& commandLine)
{
    if (!entry_)
        return ArchiverUnavailable;
    const int32_t result = entry_(owner_, commandLine.c_str(), nullptr, 0);
    ForgetWhatTheRunMayHaveChanged(commandLine);
    return result;
}

int32_t UnlhaLibrary::RunWithOutput(const std::string& commandLine, std::string& output)
{
    output.clear();
    if (!entry_)
        return ArchiverUnavailable;
    std::vector<char> buffer(OutputBufferSize, '\0');
    const int32_t result = entry_(owner_, commandLine.c_str(), buffer.data(), OutputBufferSize);
    ForgetWhatTheRunMayHaveChanged(commandLine);
    output.assign(buffer.data());
    return result;
}

} // namespace archiver
