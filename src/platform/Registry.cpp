// SPDX-License-Identifier: GPL-2.0-or-later
#include "Registry.h"

#include "AsciiText.h"
#include "Errors.h"
#include "PlatformMessages.h"
#include "FileIO.h"
#include "RegText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// A settings file is a few hundred bytes; reading stops here, so a huge or endless
// file costs little, and what lies beyond counts as missing.
constexpr size_t kMaxSettingsBytes = 1 << 20;

// A missing or unreadable file gives empty text, which parses to no sections, so every value then
// counts as missing.
std::string ReadCapped(const fs::path& file)
{
    std::string text;
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return text;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd); // a pipe or device of that name holds no settings
        return text;
    }
    char buffer[65536];
    while (text.size() < kMaxSettingsBytes) {
        // A read error stops the loop and keeps what was read so far.
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, kMaxSettingsBytes - text.size()));
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return text;
}

// First match, without regard to ASCII case.
const RegValue* FindValue(const RegValues& values, std::string_view name)
{
    for (const auto& [valueName, value] : values)
        if (detail::EqualsIgnoringAsciiCase(valueName, name))
            return &value;
    return nullptr;
}

std::string Quoted(std::string_view name)
{
    return "'" + std::string(name) + "'";
}

} // namespace

// The values are read once; changes made to the file afterwards are seen only after Reload or a
// Store.
RegistryKey::RegistryKey(fs::path file, std::string keyPath) : file_(std::move(file)), keyPath_(std::move(keyPath))
{
    Reload();
}

// XDG_CONFIG_HOME when set and not empty; otherwise $HOME/.config, or /.config without HOME.
fs::path RegistryKey::SettingsFile()
{
    fs::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        config = fs::path(home ? home : "/") / ".config";
    }
    return config / "MIRELTA" / "TALVEN.reg";
}

RegistryKey RegistryKey::OpenSettingsKey()
{
    return RegistryKey(SettingsFile(), "HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN");
}

void RegistryKey::Reload()
{
    const RegDocument doc = ParseRegText(ReadCapped(file_));
    const RegSection* section = doc.Find(keyPath_);
    values_ = section ? section->Values() : RegValues{};
}

// Unlike ReadString, a missing value throws too. Example: bytes 2a 00 00 00 give 42; ff ff ff ff
// give -1.
int32_t RegistryKey::ReadInteger(std::string_view name) const
{
    const RegValue* value = FindValue(values_, name);
    if (!value || value->type != RegDword || value->data.size() != 4)
        throw RegistryError(messages::Message(texts::InvalidDataType, {Quoted(name)}));
    uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
        number = number << 8 | static_cast<unsigned char>(value->data[static_cast<size_t>(i)]);
    return static_cast<int32_t>(number);
}

std::string RegistryKey::ReadString(std::string_view name) const
{
    const RegValue* value = FindValue(values_, name);
    if (!value)
        return {};
    if (value->type != RegSz && value->type != RegExpandSz)
        throw RegistryError(messages::Message(texts::InvalidDataType, {Quoted(name)}));
    // A string ends at its first zero byte, as the C string it is read into.
    return value->data.substr(0, value->data.find('\0'));
}

bool RegistryKey::ValueExists(std::string_view name) const
{
    return FindValue(values_, name) != nullptr;
}

void RegistryKey::WriteInteger(std::string_view name, int32_t value)
{
    // Low byte first, as ReadInteger reads it back: -1 becomes ff ff ff ff.
    RegValue v{RegDword, {}};
    const auto number = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        v.data += static_cast<char>(number >> (8 * i) & 0xFF);
    Store({{std::string(name), v}});
}

void RegistryKey::WriteString(std::string_view name, std::string_view value)
{
    Store({{std::string(name), RegValue{RegSz, std::string(value)}}});
}

void RegistryKey::WriteValues(const std::vector<std::pair<std::string, RegValue>>& values)
{
    Store(values);
}

void RegistryKey::Store(const std::vector<std::pair<std::string, RegValue>>& values)
{
    // Start from the file as it is now, so keys and values we do not know survive.
    RegDocument doc = ParseRegText(ReadCapped(file_));
    // merged also holds the values other programs wrote to this key since the last read.
    RegValues merged = doc.SetValues(keyPath_, values);

    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec)
        throw RegistryError(
            messages::Message(texts::CannotCreateSettingsFolder, {file_.parent_path().string(), ec.message()}));
    try {
        // What ReplaceHostFile throws is reported with the settings reason only.
        ReplaceHostFile(file_.string(), doc.Format());
    } catch (const PlatformError& error) {
        throw RegistryError(messages::Message(texts::CannotWriteSettings, {ReasonOf(error)}));
    }
    // Set only once the write has succeeded, so a throw above leaves the previous values in place.
    values_ = std::move(merged);
}

} // namespace platform
