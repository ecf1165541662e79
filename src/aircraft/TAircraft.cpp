// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/TAircraft.h"

#include "aircraft/AirFileReader.h"
#include "aircraft/ArchiveListing.h"
#include "aircraft/ArchiverCommands.h"
#include "aircraft/MemberCopy.h"
#include "archiver/ArchiverLink.h"
#include "fileops/TransferHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/FileIO.h"
#include "platform/FileOps.h"
#include "platform/FileSearch.h"

#include <utility>
#include <vector>

namespace aircraft {
namespace {

// Every entry of the folder matching the pattern, hidden and system files and folders
// included: any of them in the way of a file we are about to write is a clash.
std::vector<platform::FoundEntry> Entries(const std::string& folder, const std::string& pattern)
{
    std::vector<platform::FoundEntry> found;
    for (auto& entry : platform::FindEntries(folder + "\\" + pattern)) {
        if (entry.name != "." && entry.name != "..")
            found.push_back(std::move(entry));
    }
    return found;
}

// Removes the files an extraction wrote. Any of them that was there before was a
// copy of its member (the clash check refused the unpack otherwise), so the archive
// still holds what goes.
void RemoveExtracted(const std::vector<std::string>& targets)
{
    for (const std::string& path : targets) {
        if (platform::FileExists(path)) {
            platform::SetFileAttributesNormal(path);
            platform::DeleteFile(path);
        }
    }
}

bool AnyFile(const std::string& folder, const std::string& pattern)
{
    for (const auto& entry : Entries(folder, pattern)) {
        if (!(entry.attributes & platform::AttrDirectory))
            return true;
    }
    return false;
}

// Whether a move of fileName from one folder to the other completed: the file is in
// the target and no longer in the source.
bool MoveArrived(const std::string& from, const std::string& to, const std::string& fileName)
{
    return AnyFile(to, fileName) && !AnyFile(from, fileName);
}

} // namespace

void TAircraft::Load(const std::string& fileName, const AircraftFolders& folders, bool sleeping)
{
    // The first 5000 bytes decide the layout and hold everything either layout needs.
    const std::string& folder = sleeping ? folders.garage : folders.pilots;
    const std::string head = platform::ReadFileBytes(folder + "\\" + fileName, Fs5LayoutSize);
    LoadHead(fileName, folders, sleeping, head);
}

void TAircraft::LoadHead(std::string_view fileName, const AircraftFolders& folders, bool sleeping,
                         std::string_view head)
{
    Sleeping = sleeping;
    Folders = folders;
    Folder = sleeping ? folders.garage : folders.pilots;
    FileName = fileName;
    Name = FileName.substr(0, FileName.rfind('.'));

    AirFileInfo info = ReadAirFile(head.substr(0, Fs5LayoutSize));
    IsFS5 = info.IsFS5;
    Title = std::move(info.Title);
    PanelOffset = info.PanelOffset;
    PanelChar = info.PanelChar;
}

bool TAircraft::Clashes(const std::string& folder, const std::string& pattern)
{
    const auto found = Entries(folder, pattern);
    if (found.empty())
        return false;
    ClashFile = folder + "\\" + found.front().name;
    return true;
}

bool TAircraft::ClashesWithMember(const std::string& folder, const ListedMember& member)
{
    const auto found = Entries(folder, member.name);
    if (found.empty())
        return false;
    const std::string path = folder + "\\" + found.front().name;
    if (found.size() == 1 && !(found.front().attributes & platform::AttrDirectory) && IsCopyOfMember(path, member))
        return false;
    ClashFile = path;
    ClashReason = "is already there and differs from the file of that name in the archive";
    return true;
}

bool TAircraft::ClashesWithArchive(archiver::ArchiverLink& archiver, bool& archiveThere)
{
    const auto found = Entries(Folders.garage, Name + ".lzh");
    archiveThere = !found.empty();
    if (!archiveThere)
        return false;
    ClashFile = Folders.garage + "\\" + found.front().name;
    std::string listing;
    if (found.size() > 1 || (found.front().attributes & platform::AttrDirectory)
        || archiver.RunWithOutput(ListCommandLine(Folders, Name), listing) != 0) {
        ClashReason = "is there and cannot be read as an archive";
        return true;
    }
    for (const ListedMember& member : ListedMembers(listing)) {
        if (platform::MatchesPattern(Name + ".mdl", member.name) || platform::MatchesPattern(Name + ".?af", member.name)) {
            ClashFile.clear();
            return false;
        }
    }
    ClashReason = "is an archive that holds none of this aircraft's files";
    return true;
}

// On a file system that tells case apart, "Name.air" and "NAME.air" can lie side by
// side; a move or delete by Name would take both.
bool TAircraft::ClashesWithCaseVariant(const std::string& folder)
{
    for (const auto& entry : Entries(folder, Name + ".air")) {
        if (entry.name != FileName) {
            ClashFile = folder + "\\" + entry.name;
            return true;
        }
    }
    return false;
}

TransferResult TAircraft::Pack(archiver::ArchiverLink& archiver)
{
    if (Sleeping)
        return TransferResult::WrongState;
    ClashFile.clear();
    ClashReason.clear();
    const std::string& pilots = Folders.pilots;
    const std::string& texture = Folders.texture;
    // The archiver takes what the folder search yields: no hidden or system files.
    if (platform::FindFiles(pilots + "\\" + Name + ".mdl").empty()
        && platform::FindFiles(texture + "\\" + Name + ".?af").empty())
        return TransferResult::NothingToPack;
    // Adding to another aircraft's archive, or replacing its ".air", would cost it its
    // files. Adding to this aircraft's own archive replaces its members of the same
    // names and keeps the others.
    bool archiveThere = false;
    if (ClashesWithCaseVariant(pilots) || ClashesWithArchive(archiver, archiveThere)
        || Clashes(Folders.garage, Name + ".air"))
        return TransferResult::NameClash;

    if (archiver.Run(PackCommandLine(Folders, Name)) != 0) {
        // A new archive left by the failed run would only be in the way of the next try;
        // an archive that was there before is left as it was (the archiver adds to a copy).
        if (!archiveThere)
            fileops::DeleteMatchingFiles(Folders.garage, Name + ".lzh");
        return TransferResult::ArchiverFailed;
    }

    // The ".air" moves before the originals go: if it cannot, the aircraft stays
    // available with all its files and a new archive is taken back.
    fileops::MoveMatchingFiles(pilots, FileName, Folders.garage);
    if (!MoveArrived(pilots, Folders.garage, FileName)) {
        if (AnyFile(pilots, FileName)) {
            fileops::DeleteMatchingFiles(Folders.garage, FileName);
            if (!archiveThere)
                fileops::DeleteMatchingFiles(Folders.garage, Name + ".lzh");
        }
        return TransferResult::FileError;
    }
    Folder = Folders.garage;
    Sleeping = true;

    TransferResult result = TransferResult::Ok;
    if (!fileops::DeleteMatchingFiles(pilots, Name + ".mdl").Complete())
        result = TransferResult::FileError;
    if (!fileops::DeleteMatchingFiles(texture, Name + ".?af").Complete())
        result = TransferResult::FileError;
    return result;
}

TransferResult TAircraft::CheckUnpackTargets(archiver::ArchiverLink& archiver, std::vector<std::string>& targets,
                                             bool& othersStay)
{
    const std::string& pilots = Folders.pilots;
    if (ClashesWithCaseVariant(Folders.garage) || Clashes(pilots, Name + ".air"))
        return TransferResult::NameClash;
    // The archive may hold members of other names too; each would be written as well.
    std::string listing;
    if (archiver.RunWithOutput(ListCommandLine(Folders, Name), listing) != 0)
        return TransferResult::ArchiverFailed;
    othersStay = false;
    bool modelWritten = false;
    for (const ListedMember& member : ListedMembers(listing)) {
        bool written = false;
        for (const std::string& folder : {Folders.texture, pilots}) {
            if (!platform::MatchesPattern(folder == pilots ? "*.mdl" : "*.?af", member.name))
                continue;
            if (ClashesWithMember(folder, member))
                return TransferResult::NameClash;
            targets.push_back(folder + "\\" + member.name);
            written = true;
            modelWritten = modelWritten || (folder == pilots && platform::MatchesPattern(Name + ".mdl", member.name));
        }
        othersStay = othersStay || !written;
    }
    // A model of this name that the wake does not replace is not this aircraft's.
    if (!modelWritten && Clashes(pilots, Name + ".mdl")) {
        ClashReason = "is already there and is not in the archive";
        return TransferResult::NameClash;
    }
    return TransferResult::Ok;
}

TransferResult TAircraft::Unpack(archiver::ArchiverLink& archiver)
{
    if (!Sleeping)
        return TransferResult::WrongState;
    ClashFile.clear();
    ClashReason.clear();
    std::vector<std::string> targets;
    bool othersStay = false;
    if (const TransferResult check = CheckUnpackTargets(archiver, targets, othersStay); check != TransferResult::Ok)
        return check;

    const std::string& pilots = Folders.pilots;
    if (archiver.Run(UnpackCommandLine(Folders, Name)) != 0) {
        RemoveExtracted(targets);
        return TransferResult::ArchiverFailed;
    }

    fileops::MoveMatchingFiles(Folders.garage, FileName, pilots);
    if (!MoveArrived(Folders.garage, pilots, FileName)) {
        // Still asleep: the archive holds the model and textures, so the extracted
        // copies go, or they would stand in the way of the next wake.
        if (AnyFile(Folders.garage, FileName))
            fileops::DeleteMatchingFiles(pilots, FileName);
        RemoveExtracted(targets);
        return TransferResult::FileError;
    }
    Folder = pilots;
    Sleeping = false;

    // An archive made elsewhere may hold more than the model and textures (a readme,
    // the ".air" itself); the extraction leaves those in it, so it is kept.
    if (othersStay)
        return TransferResult::Ok;
    return fileops::DeleteMatchingFiles(Folders.garage, Name + ".lzh").Complete() ? TransferResult::Ok
                                                                              : TransferResult::FileError;
}

// The ".air" goes by the name it was listed under: where the file system tells case
// apart, "B737.AIR" beside "b737.air" is another aircraft.
TransferResult TAircraft::DeleteFiles(fileops::Removal how, std::vector<platform::TrashEntry>* trashed)
{
    UntrashableFile.clear();
    struct Step {
        const std::string& folder;
        std::string pattern;
        bool counts; // a file of this step that stays makes the delete a failure
    };
    const std::vector<Step> steps = Sleeping
        ? std::vector<Step>{{Folders.garage, FileName, true}, {Folders.garage, Name + ".lzh", true}}
        // A model that cannot be deleted counts only for FS 5.1 aircraft.
        : std::vector<Step>{{Folders.pilots, FileName, true},
                            {Folders.pilots, Name + ".mdl", IsFS5},
                            {Folders.texture, Name + ".?af", true}};
    std::vector<platform::TrashEntry> moved;
    TransferResult result = TransferResult::Ok;
    for (const Step& step : steps) {
        fileops::RemoveOutcome outcome = fileops::RemoveMatchingFiles(step.folder, step.pattern, how);
        moved.insert(moved.end(), outcome.trashed.begin(), outcome.trashed.end());
        if (!outcome.noTrash.empty()) {
            // The user is asked before anything of the aircraft is lost for good, so
            // what went to the trash so far comes back first. Should it not come back,
            // it is in the trash still and the delete counts as failed.
            if (fileops::RestoreTrashed(moved).Ok()) {
                UntrashableFile = outcome.noTrash;
                return TransferResult::NoTrash;
            }
            result = TransferResult::FileError;
            break;
        }
        if (outcome.removed != outcome.matched && step.counts)
            result = TransferResult::FileError;
    }
    if (trashed)
        trashed->insert(trashed->end(), moved.begin(), moved.end());
    return result;
}

} // namespace aircraft
