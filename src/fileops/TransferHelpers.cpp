// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileops/TransferHelpers.h"

#include "fileops/FileopsMessages.h"
#include "platform/CodePage.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/FileSearch.h"

#include <filesystem>
#include <vector>

namespace fileops {
namespace {

// True when the folder text already ends in a separator. The second byte of a
// double-byte character may be 0x5C ("表" is 95 5C), which is no separator, so the
// text is walked character by character.
bool EndsWithSeparator(const std::string& folder)
{
    const char last = platform::LastSingleByteCharacter(folder);
    return last == '\\' || last == '/';
}

// The situation page passes its pilots folder as a target with the separator on;
// one separator is enough.
std::string Join(const std::string& folder, const std::string& name)
{
    return EndsWithSeparator(folder) ? folder + name : folder + "\\" + name;
}

// The files a pattern stands for. On a case-sensitive host one folder may hold
// "a.stn" and "A.STN" side by side; a pattern without wildcards that spells one of
// them exactly means that one file, as it could only mean one file on Windows.
std::vector<platform::FoundEntry> Matches(const std::string& folder, const std::string& pattern)
{
    std::vector<platform::FoundEntry> found = platform::FindFiles(Join(folder, pattern));
    if (pattern.find_first_of("*?") == std::string::npos) {
        for (const platform::FoundEntry& entry : found) {
            if (entry.name == pattern)
                return {entry};
        }
    }
    return found;
}

bool MoveOne(const std::string& source, const std::string& target)
{
    // A target folder that is the source folder under another spelling: copying the
    // file onto itself and deleting the source would lose it. It is already there.
    if (platform::IsSameFile(source, target))
        return true;
    // Within one file system the rename is the whole move and cannot lose the file.
    // It is used only onto a free name: replacing a file goes through the copy, which
    // keeps Windows' rules (neither a read-only file nor a folder is written over).
    if (!platform::GetFileAttributes(target) && platform::RenameFile(source, target))
        return true;
    // Across file systems the copy is complete and on disk before the source goes.
    if (!platform::CopyFile(source, target))
        return false;
    platform::SetFileAttributesNormal(source); // a read-only source must go as well
    return platform::DeleteFile(source);
}

} // namespace

DeleteOutcome DeleteMatchingFiles(std::string Folder, std::string Pattern)
{
    DeleteOutcome outcome;
    for (const platform::FoundEntry& entry : Matches(Folder, Pattern)) {
        ++outcome.matched;
        const std::string path = Join(Folder, entry.name);
        platform::SetFileAttributesNormal(path); // a read-only file is deleted too
        if (platform::DeleteFile(path))
            ++outcome.deleted;
    }
    return outcome;
}

MoveOutcome MoveMatchingFiles(std::string SourceFolder, std::string Pattern, std::string TargetFolder)
{
    MoveOutcome outcome;
    for (const platform::FoundEntry& entry : Matches(SourceFolder, Pattern)) {
        ++outcome.matched;
        if (MoveOne(Join(SourceFolder, entry.name), Join(TargetFolder, entry.name)))
            ++outcome.moved;
        else if (outcome.firstFailure.empty())
            outcome.firstFailure = entry.name;
    }
    return outcome;
}

RemoveOutcome RemoveMatchingFiles(const std::string& folder, const std::string& pattern, Removal how)
{
    if (how == Removal::ForGood) {
        const DeleteOutcome deleted = DeleteMatchingFiles(folder, pattern);
        RemoveOutcome outcome;
        outcome.matched = deleted.matched;
        outcome.removed = deleted.deleted;
        return outcome;
    }
    RemoveOutcome outcome;
    for (const platform::FoundEntry& entry : Matches(folder, pattern)) {
        ++outcome.matched;
        const std::string path = Join(folder, entry.name);
        // The file keeps its attributes: a rename needs no write access to it, and a
        // restore should bring back the file as it was.
        platform::TrashResult trashed = platform::MoveToTrash(path);
        switch (trashed.failure) {
        case platform::TrashFailure::None:
            outcome.trashed.push_back(std::move(trashed.entry));
            ++outcome.removed;
            break;
        case platform::TrashFailure::NoFile: // gone since the search: nothing left to remove
            ++outcome.removed;
            break;
        case platform::TrashFailure::NoTrash:
            outcome.noTrash = path;
            return outcome;
        case platform::TrashFailure::Immovable:
            break;
        }
    }
    return outcome;
}

platform::RestoreResult RestoreTrashed(const std::vector<platform::TrashEntry>& trashed)
{
    for (auto entry = trashed.rbegin(); entry != trashed.rend(); ++entry) {
        platform::RestoreResult restored = platform::RestoreFromTrash(entry->info);
        if (!restored.Ok())
            return restored;
    }
    return {};
}

namespace {

messages::Outcome Blocked(const std::filesystem::path& file)
{
    return messages::Outcome::Failed(messages::Message(RestoreBlocked, {file.string()}), file.string());
}

} // namespace

messages::Outcome RestoreAllOrNothing(const std::vector<platform::TrashEntry>& trashed)
{
    std::error_code ec;
    for (const platform::TrashEntry& entry : trashed) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(entry.file, ec)))
            return Blocked(entry.file);
        if (std::filesystem::exists(std::filesystem::symlink_status(entry.original, ec)))
            return Blocked(entry.original);
        if (!std::filesystem::is_directory(entry.original.parent_path(), ec))
            return Blocked(entry.original.parent_path());
    }
    std::vector<std::filesystem::path> restored;
    for (const platform::TrashEntry& entry : trashed) {
        const platform::RestoreResult result = platform::RestoreFromTrash(entry.info);
        if (!result.Ok()) {
            for (const std::filesystem::path& back : restored)
                platform::MoveHostFileToTrash(back);
            return Blocked(result.file);
        }
        restored.push_back(result.original);
    }
    return messages::Outcome::Done();
}

} // namespace fileops
