// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One aircraft of the simulator: the files of one base name, "Name.air" and
// "Name.mdl" in SimFolder\pilots and "Name.?af" in SimFolder\texture while it is
// available; "Name.air" and the archive "Name.lzh" (holding the model and textures)
// in the garage folder while it sleeps.

#include "aircraft/TransferResult.h"
#include "fileops/Archiver.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aircraft {

// Runs one archiver command line and collects its output (the listing of "l").
using TListRunner = std::function<int32_t(const std::string& commandLine, std::string& output)>;

class TAircraft {
public:
    bool Sleeping = false;     // the ".air" file lies in the garage folder
    fileops::TRunner Runner;   // runs the pack and unpack command lines
    bool IsFS5 = false;        // read in the FS 5.1 layout; such an aircraft has no panel character
    std::string FileName;      // the ".air" file's name as the folder search returned it
    std::string Title;         // code page 932 bytes as the file holds them
    std::string Name;          // FileName without its extension
    std::string Folder;        // the folder that holds the ".air" file now
    std::string SimFolder;     // the simulator and garage folders when the lists were filled
    std::string GarageFolder;
    int32_t PanelOffset = 0;   // file offset of the panel character; 0 when there is none
    uint8_t PanelChar = 0;
    // Lists an archive's members, so that Unpack knows which files it would write.
    TListRunner ListRunner;
    // After TransferNameClash: the path of the other aircraft's file that is in the way.
    std::string ClashFile;

    // Fills the record from folder\fileName. Throws platform::FileOpenError when the
    // file cannot be opened or read; a short or damaged file is no error (see
    // AirFileReader.h). Both runners must be set before Pack or Unpack is called.
    void Load(const std::string& folder, const std::string& fileName, const std::string& simFolder,
              const std::string& garageFolder, bool sleeping, fileops::TRunner runner, TListRunner listRunner);

    // The same from the file's first bytes, already read (Fs5LayoutSize of them, or all
    // of a shorter file): for a fill that reads every file of a folder in one pass.
    void LoadHead(const std::string& folder, std::string_view fileName, const std::string& simFolder,
                  const std::string& garageFolder, bool sleeping, fileops::TRunner runner, TListRunner listRunner,
                  std::string_view head);

    // Puts the aircraft to sleep. TransferOk: archive and ".air" in the garage, model
    // and textures gone from the simulator. TransferWrongState, TransferNothingToPack,
    // TransferNameClash, TransferArchiverFailed: nothing changed. TransferFileError
    // either with Sleeping still false (the ".air" did not arrive in the garage; the
    // archive made for it is removed, model and textures are kept) or with Sleeping
    // true (a model or texture file could not be deleted after everything else was done).
    int32_t Pack();

    // Makes the aircraft available again. TransferOk: model and textures in the
    // simulator, ".air" in pilots, archive deleted (kept when it also holds members
    // that are neither model nor texture, which the unpack does not restore). TransferWrongState,
    // TransferNameClash, TransferArchiverFailed from listing the archive: nothing
    // changed. TransferArchiverFailed: the files that this
    // extraction wrote are removed again; nothing else is touched. TransferFileError
    // either with Sleeping still true (the ".air" did not arrive in pilots; the
    // extracted files are removed, archive and ".air" stay in the garage) or with
    // Sleeping false (only the archive could not be deleted).
    int32_t Unpack();

    // Deletes the aircraft's files where they now are. TransferOk or TransferFileError.
    int32_t DeleteFiles();

    // Writes the panel character into the ".air" file; a SetPanelResult (aircraft/SetPanelResult.h).
    int32_t SetPanel(uint8_t panelChar);

    std::string PilotsFolder() const { return SimFolder + "\\pilots"; }
    std::string TextureFolder() const { return SimFolder + "\\texture"; }

private:
    bool Clashes(const std::string& folder, const std::string& pattern);
    bool ClashesWithCaseVariant(const std::string& folder);
    // Refuses when a file the unpack would write is there; else lists those files and
    // tells whether the archive holds members the unpack does not write.
    int32_t CheckUnpackTargets(std::vector<std::string>& targets, bool& othersStay);
};

} // namespace aircraft
