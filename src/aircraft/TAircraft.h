// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One aircraft of the simulator: the files of one base name, "Name.air" and
// "Name.mdl" in the pilots folder and "Name.?af" in the texture folder while it is
// available; "Name.air" and the archive "Name.lzh" (holding the model and textures)
// in the garage folder while it sleeps.

#include "aircraft/AircraftFolders.h"
#include "aircraft/SetPanelResult.h"
#include "aircraft/TransferResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace archiver {
class ArchiverLink;
}

namespace aircraft {

class TAircraft {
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
    // After TransferResult::NameClash: the path of the other aircraft's file that is in the way.
    std::string ClashFile;

    // Fills the record from the ".air" file of that name in the pilots folder, or in
    // the garage when it sleeps. Throws platform::FileOpenError when the file cannot
    // be opened or read; a short or damaged file is no error (see AirFileReader.h).
    void Load(const std::string& fileName, const AircraftFolders& folders, bool sleeping);

    // Puts the aircraft to sleep, packing through the archiver. Ok: archive and ".air"
    // in the garage, model and textures gone from the simulator. WrongState,
    // NothingToPack, NameClash, ArchiverFailed: nothing changed. FileError either with
    // Sleeping still false (the ".air" did not arrive in the garage; the archive made
    // for it is removed, model and textures are kept) or with Sleeping true (a model or
    // texture file could not be deleted after everything else was done).
    TransferResult Pack(archiver::ArchiverLink& archiver);

    // Makes the aircraft available again, unpacking through the archiver. Ok: model
    // and textures in the simulator, ".air" in pilots, archive deleted (kept when it
    // also holds members that are neither model nor texture, which the unpack does not
    // restore). WrongState, NameClash, ArchiverFailed from listing the archive: nothing
    // changed. ArchiverFailed: the files that this extraction wrote are removed again;
    // nothing else is touched. FileError either with Sleeping still true (the ".air"
    // did not arrive in pilots; the extracted files are removed, archive and ".air"
    // stay in the garage) or with Sleeping false (only the archive could not be deleted).
    TransferResult Unpack(archiver::ArchiverLink& archiver);

    // The aircraft's files where they now are, as (folder, name pattern) pairs.
    // `counts` is false for a family whose loss a delete may leave behind: the model of
    // an FS95 aircraft, which the simulator does not need.
    struct FileFamily {
        std::string folder;
        std::string pattern;
        bool counts = true;
    };
    std::vector<FileFamily> FileFamilies() const;

    // Deletes the aircraft's files where they now are. Ok or FileError.
    TransferResult DeleteFiles();

    // Writes the panel character into the ".air" file.
    SetPanelResult SetPanel(uint8_t panelChar);

private:
    bool Clashes(const std::string& folder, const std::string& pattern);
    bool ClashesWithCaseVariant(const std::string& folder);
    // Refuses when a file the unpack would write is there; else lists those files and
    // tells whether the archive holds members the unpack does not write.
    TransferResult CheckUnpackTargets(archiver::ArchiverLink& archiver, std::vector<std::string>& targets,
                                      bool& othersStay);
};

} // namespace aircraft
