// SPDX-License-Identifier: GPL-2.0-or-later
#include "session/WriterLock.h"

#include "platform/Registry.h"
#include "platform/WinPath.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace session {
namespace {

// FNV-1a: a name that every build of the program gives the same installation
// (std::hash promises that only within one run).
std::string Fingerprint(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

WriterLock::WriterLock(const std::string& simFolder, std::string_view operation, WriterWait& wait)
    : lock_(FileFor(simFolder))
{
    if (lock_.TryTake(operation))
        return;
    wait.Waiting(lock_.Holder());
    while (wait.Pause()) {
        if (lock_.TryTake(operation))
            return;
    }
    other_ = lock_.Holder();
}

std::filesystem::path WriterLock::FileFor(const std::string& simFolder)
{
    // The host folder holds both the prefix (its drive's folder) and the simulator
    // folder; a folder that leads nowhere is named by the prefix and its text.
    std::string installation;
    std::error_code ec;
    if (const auto host = platform::ResolvePath(simFolder))
        installation = std::filesystem::weakly_canonical(*host, ec).string();
    if (installation.empty())
        installation = std::filesystem::weakly_canonical(platform::WinePrefix(), ec).string() + '\n' +
                       simFolder;
    return platform::RegistryKey::SettingsFile().parent_path() / "locks" / (Fingerprint(installation) + ".lock");
}

} // namespace session
