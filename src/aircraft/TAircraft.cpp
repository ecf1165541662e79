// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/TAircraft.h"

#include "aircraft/AirFileReader.h"
#include "aircraft/AircraftMessages.h"
#include "aircraft/ArchiveListing.h"
#include "aircraft/ArchiverCommands.h"
#include "aircraft/MemberCopy.h"
#include "archiver/ArchiverLink.h"
#include "fileops/FileopsMessages.h"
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

TAircraft::Refusal TAircraft::Clashes(const std::string& folder, const std::string& pattern,
                                     const messages::Text& clash) const
{
    const auto found = Entries(folder, pattern);
    if (found.empty())
        return std::nullopt;
    return Clash(clash, folder + "\\" + found.front().name);
}

TAircraft::Refusal TAircraft::ClashesWithMember(const std::string& folder, const ListedMember& member) const
{
    const auto found = Entries(folder, member.name);
    if (found.empty())
        return std::nullopt;
    const std::string path = folder + "\\" + found.front().name;
    if (found.size() == 1 && !(found.front().attributes & platform::AttrDirectory) && IsCopyOfMember(path, member))
        return std::nullopt;
    return Clash(MemberDiffers, path);
}

TAircraft::Refusal TAircraft::ClashesWithArchive(archiver::ArchiverLink& archiver, bool& archiveThere) const
{
    const auto found = Entries(Folders.garage, Name + ".lzh");
    archiveThere = !found.empty();
    if (!archiveThere)
        return std::nullopt;
    const std::string path = Folders.garage + "\\" + found.front().name;
    std::string listing;
    if (found.size() > 1 || (found.front().attributes & platform::AttrDirectory)
        || archiver.RunWithOutput(ListCommandLine(Folders, Name), listing) != 0)
        return Clash(ArchiveUnreadable, path);
    for (const ListedMember& member : ListedMembers(listing)) {
        if (platform::MatchesPattern(Name + ".mdl", member.name) || platform::MatchesPattern(Name + ".?af", member.name))
            return std::nullopt;
    }
    return Clash(ArchiveOfAnother, path);
}

// On a file system that tells case apart, "Name.air" and "NAME.air" can lie side by
// side; a move or delete by Name would take both.
TAircraft::Refusal TAircraft::ClashesWithCaseVariant(const std::string& folder, const messages::Text& clash) const
{
    for (const auto& entry : Entries(folder, Name + ".air")) {
        if (entry.name != FileName)
            return Clash(clash, folder + "\\" + entry.name);
    }
    return std::nullopt;
}

messages::Outcome TAircraft::Pack(archiver::ArchiverLink& archiver)
{
    if (Sleeping)
        return Failed(AsleepAlready);
    const std::string& pilots = Folders.pilots;
    const std::string& texture = Folders.texture;
    // The archiver takes what the folder search yields: no hidden or system files.
    if (platform::FindFiles(pilots + "\\" + Name + ".mdl").empty()
        && platform::FindFiles(texture + "\\" + Name + ".?af").empty())
        return Failed(NothingToPack, Name);
    // Adding to another aircraft's archive, or replacing its ".air", would cost it its
    // files. Adding to this aircraft's own archive replaces its members of the same
    // names and keeps the others.
    bool archiveThere = false;
    if (Refusal clash = ClashesWithCaseVariant(pilots, SameNameOnSleep))
        return *clash;
    if (Refusal clash = ClashesWithArchive(archiver, archiveThere))
        return *clash;
    if (Refusal clash = Clashes(Folders.garage, Name + ".air", SameNameOnSleep))
        return *clash;

    if (archiver.Run(PackCommandLine(Folders, Name)) != 0) {
        // A new archive left by the failed run would only be in the way of the next try;
        // an archive that was there before is left as it was (the archiver adds to a copy).
        if (!archiveThere)
            fileops::DeleteMatchingFiles(Folders.garage, Name + ".lzh");
        return Failed(ArchiverCouldNotPack);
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
        return Failed(FileNotMoved);
    }
    Folder = Folders.garage;
    Sleeping = true;

    const bool modelsGone = fileops::DeleteMatchingFiles(pilots, Name + ".mdl").Complete();
    const bool texturesGone = fileops::DeleteMatchingFiles(texture, Name + ".?af").Complete();
    if (!modelsGone || !texturesGone)
        return messages::Outcome::Partly(messages::Message(LeftAsleep), Path());
    return messages::Outcome::Done();
}

TAircraft::Refusal TAircraft::CheckUnpackTargets(archiver::ArchiverLink& archiver, std::vector<std::string>& targets,
                                                 bool& othersStay) const
{
    const std::string& pilots = Folders.pilots;
    if (Refusal clash = ClashesWithCaseVariant(Folders.garage, SameNameOnWake))
        return clash;
    if (Refusal clash = Clashes(pilots, Name + ".air", SameNameOnWake))
        return clash;
    // The archive may hold members of other names too; each would be written as well.
    std::string listing;
    if (archiver.RunWithOutput(ListCommandLine(Folders, Name), listing) != 0)
        return Failed(ArchiverCouldNotUnpack, Name + ".lzh");
    othersStay = false;
    bool modelWritten = false;
    for (const ListedMember& member : ListedMembers(listing)) {
        bool written = false;
        for (const std::string& folder : {Folders.texture, pilots}) {
            if (!platform::MatchesPattern(folder == pilots ? "*.mdl" : "*.?af", member.name))
                continue;
            if (Refusal clash = ClashesWithMember(folder, member))
                return clash;
            targets.push_back(folder + "\\" + member.name);
            written = true;
            modelWritten = modelWritten || (folder == pilots && platform::MatchesPattern(Name + ".mdl", member.name));
        }
        othersStay = othersStay || !written;
    }
    // A model of this name that the wake does not replace is not this aircraft's.
    if (!modelWritten)
        return Clashes(pilots, Name + ".mdl", ModelNotInArchive);
    return std::nullopt;
}

messages::Outcome TAircraft::Unpack(archiver::ArchiverLink& archiver)
{
    if (!Sleeping)
        return Failed(AwakeAlready);
    std::vector<std::string> targets;
    bool othersStay = false;
    if (Refusal refused = CheckUnpackTargets(archiver, targets, othersStay))
        return *refused;

    const std::string& pilots = Folders.pilots;
    if (archiver.Run(UnpackCommandLine(Folders, Name)) != 0) {
        RemoveExtracted(targets);
        return Failed(ArchiverCouldNotUnpack, Name + ".lzh");
    }

    fileops::MoveMatchingFiles(Folders.garage, FileName, pilots);
    if (!MoveArrived(Folders.garage, pilots, FileName)) {
        // Still asleep: the archive holds the model and textures, so the extracted
        // copies go, or they would stand in the way of the next wake.
        if (AnyFile(Folders.garage, FileName))
            fileops::DeleteMatchingFiles(pilots, FileName);
        RemoveExtracted(targets);
        return Failed(FileNotMoved);
    }
    Folder = pilots;
    Sleeping = false;

    // An archive made elsewhere may hold more than the model and textures (a readme,
    // the ".air" itself); the extraction leaves those in it, so it is kept.
    if (othersStay || fileops::DeleteMatchingFiles(Folders.garage, Name + ".lzh").Complete())
        return messages::Outcome::Done();
    return messages::Outcome::Partly(messages::Message(LeftAwake), Path());
}

// The ".air" goes by the name it was listed under: where the file system tells case
// apart, "B737.AIR" beside "b737.air" is another aircraft.
messages::Outcome TAircraft::DeleteFiles(fileops::Removal how, std::vector<platform::TrashEntry>* trashed)
{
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
    const messages::Text& stayed = how == fileops::Removal::ToTrash ? fileops::NotAllTrashed : fileops::NotAllDeleted;
    std::vector<platform::TrashEntry> moved;
    messages::Outcome outcome = messages::Outcome::Done();
    for (const Step& step : steps) {
        fileops::RemoveOutcome removal = fileops::RemoveMatchingFiles(step.folder, step.pattern, how);
        moved.insert(moved.end(), removal.trashed.begin(), removal.trashed.end());
        if (!removal.noTrash.empty()) {
            // The user is asked before anything of the aircraft is lost for good, so
            // what went to the trash so far comes back first. Should it not come back,
            // it is in the trash still and the delete counts as failed.
            if (fileops::RestoreTrashed(moved).Ok())
                return messages::Outcome::Failed(messages::Message(fileops::NoTrashTakes, {removal.noTrash}),
                                                 removal.noTrash);
            outcome = messages::Outcome::Partly(messages::Message(stayed), Path());
            break;
        }
        if (removal.removed != removal.matched && step.counts)
            outcome = messages::Outcome::Partly(messages::Message(stayed), Path());
    }
    if (trashed)
        trashed->insert(trashed->end(), moved.begin(), moved.end());
    return outcome;
}

std::string TAircraft::Path() const
{
    return Folder + "\\" + FileName;
}

messages::Outcome TAircraft::Failed(const messages::Text& reason) const
{
    return messages::Outcome::Failed(messages::Message(reason), Path());
}

// `argument` fills the reason's place.
messages::Outcome TAircraft::Failed(const messages::Text& reason, const std::string& argument) const
{
    return messages::Outcome::Failed(messages::Message(reason, {argument}), Path());
}

messages::Outcome TAircraft::Clash(const messages::Text& reason, const std::string& file)
{
    return messages::Outcome::Failed(messages::Message(reason, {file}), file);
}

} // namespace aircraft
