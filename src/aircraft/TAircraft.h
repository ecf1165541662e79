// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One aircraft of the simulator: the files of one base name, "Name.air" and
// "Name.mdl" in the pilots folder and "Name.?af" in the texture folder while it is
// available; "Name.air" and the archive "Name.lzh" (holding the model and textures)
// in the garage folder while it sleeps.

#include "addons/Addon.h"
#include "aircraft/AircraftFolders.h"
#include "aircraft/ArchiveListing.h"
#include "aircraft/SetPanelResult.h"
#include "fileops/TransferHelpers.h"
#include "messages/Outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archiver {
class ArchiverLink;
}

namespace aircraft {

class TAircraft final : public addons::Addon {
public:
    bool Sleeping = false;     // the ".air" file lies in the garage folder
    bool IsFS5 = false;        // read in the FS 5.1 layout; such an aircraft has no panel character
    std::string FileName;      // the ".air" file's name as the folder search returned it
    std::string Title;         // code page 932 bytes as the file holds them
    std::string Name;          // FileName without its extension
    std::string Folder;        // the folder that holds the ".air" file now
    AircraftFolders Folders;   // the simulator's folders when the lists were filled
    int32_t PanelOffset = 0;   // file offset of the panel character; 0 when there is none
    uint8_t PanelChar = 0;

    const std::string& ShownTitle() const override { return Title; }

    // Fills the record from the ".air" file of that name in the pilots folder, or in
    // the garage when it sleeps. Throws platform::FileOpenError when the file cannot
    // be opened or read; a short or damaged file is no error (see AirFileReader.h).
    void Load(const std::string& fileName, const AircraftFolders& folders, bool sleeping);

    // The same from the file's first bytes, already read (Fs5LayoutSize of them, or all
    // of a shorter file): for a fill that reads every file of a folder in one pass.
    void LoadHead(std::string_view fileName, const AircraftFolders& folders, bool sleeping, std::string_view head);

    // Puts the aircraft to sleep, packing through the archiver. Done: archive and
    // ".air" in the garage, model and textures gone from the simulator. Failed, with
    // nothing changed: already asleep (AsleepAlready), no model and no textures
    // (NothingToPack), another aircraft's file in the way (a clash text of
    // AircraftMessages.h, naming that file as the outcome's file), the archiver failed
    // (ArchiverCouldNotPack); or FileNotMoved: the ".air" did not arrive in the garage,
    // the archive made for it is removed, model and textures are kept. Partly
    // (LeftAsleep): asleep, but a model or texture file could not be deleted.
    messages::Outcome Pack(archiver::ArchiverLink& archiver);

    // Makes the aircraft available again, unpacking through the archiver. Done: model
    // and textures in the simulator, ".air" in pilots, archive deleted (kept when it
    // also holds members that are neither model nor texture, which the unpack does not
    // restore). Failed, with nothing changed: already awake (AwakeAlready), a clash, the
    // archive cannot be listed or unpacked (ArchiverCouldNotUnpack; the files that this
    // extraction wrote are removed again), or FileNotMoved: the ".air" did not arrive in
    // pilots, the extracted files are removed, archive and ".air" stay in the garage.
    // Partly (LeftAwake): awake, but the archive could not be deleted.
    messages::Outcome Unpack(archiver::ArchiverLink& archiver);

    // Removes the aircraft's files where they now are, to the trash or for good. Done,
    // or Partly when a file that counts stayed (NotAllTrashed, NotAllDeleted). To the
    // trash also Failed with fileops::NoTrashTakes naming the file no trash can take
    // as the outcome's file, after which every file of the aircraft is back where it
    // was. The trash entries of the files moved are added to `trashed` when given.
    messages::Outcome DeleteFiles(fileops::Removal how, std::vector<platform::TrashEntry>* trashed = nullptr);

    // Writes the panel character into the ".air" file.
    SetPanelResult SetPanel(uint8_t panelChar);

private:
    // Each returns the refusal when a file is in the way, else nothing.
    using Refusal = std::optional<messages::Outcome>;
    // Any entry of the pattern in the folder, named by `clash` (which takes its path).
    Refusal Clashes(const std::string& folder, const std::string& pattern, const messages::Text& clash) const;
    Refusal ClashesWithCaseVariant(const std::string& folder, const messages::Text& clash) const;
    // A file of the member's name in the folder is a clash unless it is a copy of the
    // member: this aircraft's own, left by a sleep that could not delete it.
    Refusal ClashesWithMember(const std::string& folder, const ListedMember& member) const;
    // An archive of this name in the garage is this aircraft's own when it holds its
    // model or textures (a wake kept it, or could not delete it); any other is a clash.
    Refusal ClashesWithArchive(archiver::ArchiverLink& archiver, bool& archiveThere) const;
    // Refuses when a file the unpack would write is there; else lists those files and
    // tells whether the archive holds members the unpack does not write.
    Refusal CheckUnpackTargets(archiver::ArchiverLink& archiver, std::vector<std::string>& targets,
                               bool& othersStay) const;

    // The ".air" file where it is now: the file an outcome names when no other is in the way.
    std::string Path() const;
    messages::Outcome Failed(const messages::Text& reason) const;
    messages::Outcome Failed(const messages::Text& reason, const std::string& argument) const;
    // Another aircraft's `file` is in the way: `reason` names it, and so does the outcome.
    static messages::Outcome Clash(const messages::Text& reason, const std::string& file);
};

} // namespace aircraft
