// SPDX-License-Identifier: GPL-2.0-or-later
#include "WinePrefixChoice.h"

#include "Errors.h"
#include "PlatformMessages.h"
#include "FileIO.h"
#include "Registry.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

// A path is far shorter; anything longer is no file of ours.
constexpr std::streamsize MaxRememberedBytes = 64 * 1024;

// The error_code form turns a missing or unreadable path into false instead of an exception.
bool IsFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace

fs::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    // An empty HOME is treated like an unset one and falls back to the root folder.
    return home && *home ? fs::path(home) : fs::path("/");
}

fs::path DefaultWinePrefix(const fs::path& home)
{
    return home / ".wine";
}

PrefixDecision DecideWinePrefix(const char* environmentPrefix, const fs::path& home,
                                const std::optional<fs::path>& remembered)
{
    // A non-empty $WINEPREFIX is taken as it is, without checking that it is a folder.
    if (environmentPrefix && *environmentPrefix)
        return {PrefixOrigin::Environment, environmentPrefix, {}};
    // A remembered prefix that is no longer a folder is passed over, and the search continues.
    if (remembered && IsFolder(*remembered))
        return {PrefixOrigin::Remembered, *remembered, {}};
    const fs::path wineDefault = DefaultWinePrefix(home);
    if (SimulatorsInPrefix(wineDefault).Any())
        return {PrefixOrigin::WineDefault, wineDefault, {}};
    std::vector<FoundPrefix> found = FindSimulatorPrefixes(home);
    // When nothing is found, the default path is still returned so the caller has a prefix to use.
    if (found.empty())
        return {PrefixOrigin::NoneFound, wineDefault, {}};
    if (found.size() == 1) {
        // The path is copied before `found` is moved into the same result.
        fs::path only = found.front().prefix;
        return {PrefixOrigin::FoundOne, std::move(only), std::move(found)};
    }
    return {PrefixOrigin::FoundSeveral, wineDefault, std::move(found)};
}

PrefixDecision DecideWinePrefix()
{
    return DecideWinePrefix(std::getenv("WINEPREFIX"), HomeFolder(), ReadRememberedPrefix());
}

fs::path RememberedPrefixFile()
{
    return RegistryKey::SettingsFile().parent_path() / "wine-prefix";
}

std::optional<fs::path> ReadRememberedPrefix()
{
    const fs::path file = RememberedPrefixFile();
    std::error_code ec;
    // A pipe or device of that name would block the read; it holds no choice.
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char buffer[4096];
    // The file is read in 4096-byte chunks until it ends or reaches the limit, so after 16 full
    // chunks (65536 bytes) it stops, and the check below rejects it.
    while (in && static_cast<std::streamsize>(text.size()) < MaxRememberedBytes) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (static_cast<std::streamsize>(text.size()) >= MaxRememberedBytes)
        return std::nullopt;
    return ParseRememberedPrefix(text);
}

std::optional<fs::path> ParseRememberedPrefix(std::string_view text)
{
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    // A zero byte would cut the path short wherever it is used as a name.
    if (text.empty() || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    fs::path prefix(text);
    if (!prefix.is_absolute())
        return std::nullopt;
    return prefix;
}

std::string RememberedPrefixText(const fs::path& prefix)
{
    // The trailing newline is the one ParseRememberedPrefix strips.
    return prefix.string() + "\n";
}

void RememberPrefix(const fs::path& prefix)
{
    const fs::path file = RememberedPrefixFile();
    std::error_code ec;
    // Missing parent folders are created first, and a failure is reported as a FileCreateError
    // that carries the system's message.
    fs::create_directories(file.parent_path(), ec);
    if (ec)
        throw FileCreateError(file.string(), messages::Message(texts::CannotCreateItsFolder, {ec.message()}));
    ReplaceHostFile(file.string(), RememberedPrefixText(prefix));
}

namespace {
// The value UseWinePrefix gave $WINEPREFIX last; the program's own choice is told
// from the user's environment by it.
std::string& ValueGiven()
{
    static std::string value;
    return value;
}
} // namespace

void UseWinePrefix(const fs::path& prefix)
{
    // The value is stored before setenv, so WinePrefixFromEnvironment sees the program's own
    // choice as not coming from the user.
    ValueGiven() = prefix.string();
    setenv("WINEPREFIX", prefix.c_str(), 1);
}

bool WinePrefixFromEnvironment()
{
    const char* value = std::getenv("WINEPREFIX");
    // Before any UseWinePrefix call the stored value is empty, so any non-empty $WINEPREFIX counts
    // as the user's.
    return value && *value && ValueGiven() != value;
}

std::string DescribeSimulators(SimulatorsFound simulators)
{
    if (simulators.fs95 && simulators.fs5)
        return "FS95, FS 5.1";
    // With neither simulator found, the result is an empty text.
    return simulators.fs95 ? "FS95" : simulators.fs5 ? "FS 5.1" : "";
}

} // namespace platform
