// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/TAircraft.h"

#include "aircraft/AirFileReader.h"
#include "aircraft/ArchiveListing.h"
#include "aircraft/ArchiverCommands.h"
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

void TAircraft::Load(const std::string& folder, const std::string& fileName, const std::string& simFolder,
                     const std::string& garageFolder, bool sleeping, fileops::TRunner runner,
                     TListRunner listRunner)
{
    // The first 5000 bytes decide the layout and hold everything either layout needs.
    const std::string head = platform::ReadFileBytes(folder + "\\" + fileName, Fs5LayoutSize);
    LoadHead(folder, fileName, simFolder, garageFolder, sleeping, std::move(runner), std::move(listRunner), head);
}

void TAircraft::LoadHead(const std::string& folder, std::string_view fileName, const std::string& simFolder,
                         const std::string& garageFolder, bool sleeping, fileops::TRunner runner,
                         TListRunner listRunner, std::string_view head)
{
    Runner = std::move(runner);
    ListRunner = std::move(listRunner);
    Sleeping = sleeping;
    SimFolder = simFolder;
    GarageFolder = garageFolder;
    Folder = folder;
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

int32_t TAircraft::Pack()
{
    if (Sleeping)
        return TransferWrongState;
    ClashFile.clear();
    const std::string pilots = PilotsFolder();
    const std::string texture = TextureFolder();
    // The archiver takes what the folder search yields: no hidden or system files.
    if (platform::FindFiles(pilots + "\\" + Name + ".mdl").empty()
        && platform::FindFiles(texture + "\\" + Name + ".?af").empty())
        return TransferNothingToPack;
    // Adding to another aircraft's archive, or replacing its ".air", would cost it its files.
    if (ClashesWithCaseVariant(pilots) || Clashes(GarageFolder, Name + ".lzh") || Clashes(GarageFolder, Name + ".air"))
        return TransferNameClash;

    if (Runner(PackCommandLine(GarageFolder, SimFolder, Name)) != 0) {
        // No archive of this name was there before, so whatever is there now is this
        // run's leftover and would only be in the way of the next try.
        fileops::DeleteMatchingFiles(GarageFolder, Name + ".lzh");
        return TransferArchiverFailed;
    }

    // The ".air" moves before the originals go: if it cannot, the aircraft stays
    // available with all its files and the new archive is taken back.
    fileops::MoveMatchingFiles(pilots, FileName, GarageFolder);
    if (!MoveArrived(pilots, GarageFolder, FileName)) {
        if (AnyFile(pilots, FileName)) {
            fileops::DeleteMatchingFiles(GarageFolder, FileName);
            fileops::DeleteMatchingFiles(GarageFolder, Name + ".lzh");
        }
        return TransferFileError;
    }
    Folder = GarageFolder;
    Sleeping = true;

    int32_t result = TransferOk;
    if (!fileops::DeleteMatchingFiles(pilots, Name + ".mdl"))
        result = TransferFileError;
    if (!fileops::DeleteMatchingFiles(texture, Name + ".?af"))
        result = TransferFileError;
    return result;
}

int32_t TAircraft::CheckUnpackTargets(std::vector<std::string>& targets, bool& othersStay)
{
    const std::string pilots = PilotsFolder();
    if (ClashesWithCaseVariant(GarageFolder) || Clashes(pilots, Name + ".air") || Clashes(pilots, Name + ".mdl"))
        return TransferNameClash;
    // The archive may hold members of other names too; each would be written as well.
    std::string listing;
    if (ListRunner(ListCommandLine(GarageFolder, Name), listing) != 0)
        return TransferArchiverFailed;
    othersStay = false;
    for (const std::string& member : ListedMemberNames(listing)) {
        bool written = false;
        for (const std::string& folder : {TextureFolder(), pilots}) {
            if (!platform::MatchesPattern(folder == pilots ? "*.mdl" : "*.?af", member))
                continue;
            if (Clashes(folder, member))
                return TransferNameClash;
            targets.push_back(folder + "\\" + member);
            written = true;
        }
        othersStay = othersStay || !written;
    }
    return TransferOk;
}

int32_t TAircraft::Unpack()
{
    if (!Sleeping)
        return TransferWrongState;
    ClashFile.clear();
    std::vector<std::string> targets;
    bool othersStay = false;
    if (const int32_t check = CheckUnpackTargets(targets, othersStay); check != TransferOk)
        return check;

    const std::string pilots = PilotsFolder();
    if (Runner(UnpackCommandLine(GarageFolder, SimFolder, Name)) != 0) {
        RemoveExtracted(targets);
        return TransferArchiverFailed;
    }

    fileops::MoveMatchingFiles(GarageFolder, FileName, pilots);
    if (!MoveArrived(GarageFolder, pilots, FileName)) {
        // Still asleep: the archive holds the model and textures, so the extracted
        // copies go, or they would stand in the way of the next wake.
        if (AnyFile(GarageFolder, FileName))
            fileops::DeleteMatchingFiles(pilots, FileName);
        RemoveExtracted(targets);
        return TransferFileError;
    }
    Folder = pilots;
    Sleeping = false;

    // An archive made elsewhere may hold more than the model and textures (a readme,
    // the ".air" itself); the extraction leaves those in it, so it is kept.
    if (othersStay)
        return TransferOk;
    return fileops::DeleteMatchingFiles(GarageFolder, Name + ".lzh") ? TransferOk : TransferFileError;
}

// The ".air" goes by the name it was listed under: where the file system tells case
// apart, "B737.AIR" beside "b737.air" is another aircraft.
int32_t TAircraft::DeleteFiles()
{
    int32_t result = TransferOk;
    if (Sleeping) {
        if (!fileops::DeleteMatchingFiles(GarageFolder, FileName))
            result = TransferFileError;
        if (!fileops::DeleteMatchingFiles(GarageFolder, Name + ".lzh"))
            result = TransferFileError;
        return result;
    }
    const std::string pilots = PilotsFolder();
    if (!fileops::DeleteMatchingFiles(pilots, FileName))
        result = TransferFileError;
    // A model that cannot be deleted counts only for FS 5.1 aircraft.
    if (!fileops::DeleteMatchingFiles(pilots, Name + ".mdl") && IsFS5)
        result = TransferFileError;
    if (!fileops::DeleteMatchingFiles(TextureFolder(), Name + ".?af"))
        result = TransferFileError;
    return result;
}

} // namespace aircraft
