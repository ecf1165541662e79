// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/SetStore.h"

#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/Registry.h"
#include "sets/SetMessages.h"
#include "sets/SetText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace sets {
namespace {

// Names() and FileOf() both build on this. A file named just ".set" is skipped by Names() because
// its name would be empty.
constexpr std::string_view Extension = ".set";

StoreResult Fail(StoreStatus status, messages::Message message)
{
    return {status, std::move(message)};
}

messages::HostText Host(const std::filesystem::path& file)
{
    return {file.string()};
}

messages::HostText Host(std::string_view name)
{
    return {std::string(name)};
}

// The file's bytes, or a message saying why they could not be read.
bool ReadWhole(const std::filesystem::path& file, std::string& bytes, messages::Message& message)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = messages::Message(texts::CannotBeReadBecause, {Host(file), std::string(std::strerror(errno))});
        return false;
    }
    // The stream is binary, so line ends and every byte reach the parser as the file holds them.
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // Reaching the end of the file is expected; only a read error counts as a failure.
    if (in.bad()) {
        message = messages::Message(texts::CannotBeRead, {Host(file)});
        return false;
    }
    return true;
}

} // namespace

bool ValidSetName(std::string_view name)
{
    // Length is counted in bytes, so a UTF-8 name of 40 three-byte characters (120 bytes) is too
    // long. A leading '.' rules out hidden files and "..".
    if (name.empty() || name.size() > 100 || name.front() == '.' || name.front() == ' ' || name.back() == ' ')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes and both path separators are refused, so a name is one file name inside
        // the folder. Bytes from 0x80 up pass, which lets UTF-8 names through.
        return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\';
    });
}

SetStore::SetStore(std::filesystem::path folder)
    : folder_(std::move(folder))
{
}

std::filesystem::path SetStore::FolderFor(std::string_view simulator)
{
    // Each simulator key gets its own folder under the settings folder, so the sets of the two
    // simulators never mix. The folder may not exist yet.
    return platform::RegistryKey::SettingsFile().parent_path() / "sets" / std::string(simulator);
}

std::filesystem::path SetStore::FileOf(std::string_view name) const
{
    return folder_ / (std::string(name) + std::string(Extension));
}

std::vector<std::string> SetStore::Names() const
{
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable folder yields no names instead of an error. An error partway through
    // ends the listing with the names found so far.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The extension is matched case-sensitively, and only regular files count.
        if (file.size() <= Extension.size() || !file.ends_with(Extension) || !it->is_regular_file(ec))
            continue;
        const std::string name = file.substr(0, file.size() - Extension.size());
        // A stem that is not a valid name, such as " x", is left out, so every listed name can be
        // passed back to Load, Save, Rename and Remove.
        if (ValidSetName(name))
            names.push_back(name);
    }
    // The order is byte order, so uppercase letters come before lowercase ones.
    std::sort(names.begin(), names.end());
    return names;
}

LoadedSet SetStore::Load(std::string_view name) const
{
    LoadedSet loaded;
    if (!ValidSetName(name)) {
        loaded.result = Fail(StoreStatus::BadName, messages::Message(texts::NotASetName, {Host(name)}));
        return loaded;
    }
    const std::filesystem::path file = FileOf(name);
    std::error_code ec;
    // An error while checking is treated the same as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        loaded.result = Fail(StoreStatus::Missing, messages::Message(texts::NoSuchSetAt, {Host(name), Host(file)}));
        return loaded;
    }
    std::string bytes;
    messages::Message message;
    if (!ReadWhole(file, bytes, message)) {
        loaded.result = Fail(StoreStatus::Failed, message);
        return loaded;
    }
    ParseResult parsed = ParseSet(bytes);
    // A file that does not parse is reported with its line and reason, and is left as it is.
    if (!parsed.ok) {
        loaded.result =
            Fail(StoreStatus::Damaged, messages::Message(texts::SetDamaged, {Host(file), parsed.line, parsed.reason}));
        return loaded;
    }
    loaded.set = std::move(parsed.set);
    return loaded;
}

StoreResult SetStore::Save(std::string_view name, const AddonSet& set) const
{
    if (!ValidSetName(name))
        return Fail(StoreStatus::BadName, messages::Message(texts::NotASetName, {Host(name)}));
    // Loading first keeps a damaged or unreadable set from being overwritten. A missing set is
    // fine, since Save then makes it.
    const LoadedSet existing = Load(name);
    if (existing.result.status == StoreStatus::Damaged || existing.result.status == StoreStatus::Failed)
        return existing.result;
    std::error_code ec;
    // Succeeds without an error when the folder already exists.
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return Fail(StoreStatus::Failed, messages::Message(texts::CannotBeMade, {Host(folder_), ec.message()}));
    try {
        platform::ReplaceHostFile(FileOf(name).string(), FormatSet(set));
    } catch (const platform::FileCreateError& e) {
        return Fail(StoreStatus::Failed, e.Said());
    }
    // The default result is what every success returns.
    return {};
}

StoreResult SetStore::Rename(std::string_view from, std::string_view to) const
{
    if (!ValidSetName(from) || !ValidSetName(to))
        return Fail(StoreStatus::BadName, messages::Message(texts::NotASetName, {Host(ValidSetName(from) ? to : from)}));
    std::error_code ec;
    if (!std::filesystem::exists(FileOf(from), ec))
        return Fail(StoreStatus::Missing, messages::Message(texts::NoSuchSet, {Host(from)}));
    // A link that fails when the target exists is the one rename that never replaces.
    std::filesystem::create_hard_link(FileOf(from), FileOf(to), ec);
    // Renaming a set to its own name also ends here, as Exists, because the link target is the
    // source itself.
    if (ec == std::errc::file_exists)
        return Fail(StoreStatus::Exists, messages::Message(texts::SetExists, {Host(to)}));
    if (ec)
        return Fail(StoreStatus::Failed, messages::Message(texts::CannotBeMade, {Host(FileOf(to)), ec.message()}));
    // The old name is removed only once the new one exists. If the removal fails, both names stay
    // as links to the same file.
    std::filesystem::remove(FileOf(from), ec);
    if (ec)
        return Fail(StoreStatus::Failed, messages::Message(texts::CannotBeRemoved, {Host(FileOf(from)), ec.message()}));
    return {};
}

StoreResult SetStore::Remove(std::string_view name) const
{
    if (!ValidSetName(name))
        return Fail(StoreStatus::BadName, messages::Message(texts::NotASetName, {Host(name)}));
    std::error_code ec;
    // remove gives false with no error when there was no file, which separates Missing from
    // Failed.
    if (!std::filesystem::remove(FileOf(name), ec)) {
        if (ec)
            return Fail(StoreStatus::Failed, messages::Message(texts::CannotBeRemoved, {Host(FileOf(name)), ec.message()}));
        return Fail(StoreStatus::Missing, messages::Message(texts::NoSuchSet, {Host(name)}));
    }
    return {};
}

} // namespace sets
