// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/TAircraft.h"

#include "aircraft/AirFileReader.h"
#include "aircraft/SetPanelResult.h"
#include "platform/FileIO.h"

namespace aircraft {

SetPanelResult TAircraft::SetPanel(uint8_t panelChar)
{
    if (IsFS5 || PanelChar == 0)
        return SetPanelResult::NoPanelByte;

    const std::string fileName = Folder + "\\" + FileName;
    std::string content = platform::ReadFileBytes(fileName);
    // The lists may have been filled long ago: the file can have been swapped for
    // another aircraft or edited since, and then the byte at PanelOffset is some
    // other field. Write only where the same panel record still stands.
    const AirFileInfo now = ReadAirFile(content);
    if (now.IsFS5 || now.PanelOffset != PanelOffset || now.PanelChar != PanelChar)
        return SetPanelResult::FileChanged;

    content[static_cast<std::size_t>(PanelOffset)] = static_cast<char>(panelChar);
    // The whole file goes through the atomic replace, so an interrupted write leaves
    // the old file; the length, the permissions and the DOS attributes stay, and a
    // read-only file is refused as Windows refuses to open it for writing.
    platform::ReplaceFile(fileName, content);
    PanelChar = panelChar;
    return SetPanelResult::Ok;
}

} // namespace aircraft
