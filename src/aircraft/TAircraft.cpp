// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/TAircraft.h"

#include "aircraft/AirFileReader.h"
#include "aircraft/ArchiveListing.h"
#include "aircraft/ArchiverCommands.h"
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

// Removes the files an extraction wrote. None of them was there before it: the
// clash check refused the unpack otherwise.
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
    Sleeping = sleeping;
    Folders = folders;
    Folder = sleeping ? folders.garage : folders.pilots;
    FileName = fileName;
    Name = FileName.substr(0, FileName.rfind('.'));

    // The first 5000 bytes decide the layout and hold everything either layout needs.
    const AirFileInfo info = ReadAirFile(platform::ReadFileBytes(Folder + "\\" + FileName, Fs5LayoutSize));
    IsFS5 = info.IsFS5;
    Title = info.Title;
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
    const std::string& pilots = Folders.pilots;
    const std::string& texture = Folders.texture;
    // The archiver takes what the folder search yields: no hidden or system files.
    if (platform::FindFiles(pilots + "\\" + Name + ".mdl").empty()
        && platform::FindFiles(texture + "\\" + Name + ".?af").empty())
        return TransferResult::NothingToPack;
    // Adding to another aircraft's archive, or replacing its ".air", would cost it its files.
    if (ClashesWithCaseVariant(pilots) || Clashes(Folders.garage, Name + ".lzh")
        || Clashes(Folders.garage, Name + ".air"))
        return TransferResult::NameClash;

    if (archiver.Run(PackCommandLine(Folders, Name)) != 0) {
        // No archive of this name was there before, so whatever is there now is this
        // run's leftover and would only be in the way of the next try.
        fileops::DeleteMatchingFiles(Folders.garage, Name + ".lzh");
        return TransferResult::ArchiverFailed;
    }

    // The ".air" moves before the originals go: if it cannot, the aircraft stays
    // available with all its files and the new archive is taken back.
    fileops::MoveMatchingFiles(pilots, FileName, Folders.garage);
    if (!MoveArrived(pilots, Folders.garage, FileName)) {
        if (AnyFile(pilots, FileName)) {
            fileops::DeleteMatchingFiles(Folders.garage, FileName);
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
    if (ClashesWithCaseVariant(Folders.garage) || Clashes(pilots, Name + ".air") || Clashes(pilots, Name + ".mdl"))
        return TransferResult::NameClash;
    // The archive may hold members of other names too; each would be written as well.
    std::string listing;
    if (archiver.RunWithOutput(ListCommandLine(Folders, Name), listing) != 0)
        return TransferResult::ArchiverFailed;
    othersStay = false;
    for (const std::string& member : ListedMemberNames(listing)) {
        bool written = false;
        for (const std::string& folder : {Folders.texture, pilots}) {
            if (!platform::MatchesPattern(folder == pilots ? "*.mdl" : "*.?af", member))
                continue;
            if (Clashes(folder, member))
                return TransferResult::NameClash;
            targets.push_back(folder + "\\" + member);
            written = true;
        }
        othersStay = othersStay || !written;
    }
    return TransferResult::Ok;
}

TransferResult TAircraft::Unpack(archiver::ArchiverLink& archiver)
{
    if (!Sleeping)
        return TransferResult::WrongState;
    ClashFile.clear();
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
std::vector<TAircraft::FileFamily> TAircraft::FileFamilies() const
{
    if (Sleeping)
        return {{Folders.garage, FileName}, {Folders.garage, Name + ".lzh"}};
    // A model that cannot be deleted counts only for FS 5.1 aircraft.
    return {{Folders.pilots, FileName}, {Folders.pilots, Name + ".mdl", IsFS5}, {Folders.texture, Name + ".?af"}};
}

TransferResult TAircraft::DeleteFiles()
{
    TransferResult result = TransferResult::Ok;
    for (const FileFamily& family : FileFamilies()) {
        if (!fileops::DeleteMatchingFiles(family.folder, family.pattern).Complete() && family.counts)
            result = TransferResult::FileError;
    }
    return result;
}

} // namespace aircraft
