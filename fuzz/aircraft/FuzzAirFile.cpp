// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as an ".air" file's content: the reader must stay inside them, end,
// and report only what is really there.
#include "aircraft/AirFileReader.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program never passes more than the first 5000 bytes; longer inputs are
    // the FS 5.1 layout all the same.
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const aircraft::AirFileInfo info = aircraft::ReadAirFile(content);

    if (info.IsFS5 != (size >= aircraft::Fs5LayoutSize))
        std::abort();
    if (info.Title.size() > (info.IsFS5 ? 30u : 255u) || info.Title.find('\0') != std::string::npos)
        std::abort();
    if (info.PanelOffset != 0) {
        if (info.IsFS5 || info.PanelOffset < 8 || static_cast<size_t>(info.PanelOffset) >= size
            || static_cast<uint8_t>(content[static_cast<size_t>(info.PanelOffset)]) != info.PanelChar)
            std::abort();
    } else if (info.PanelChar != 0) {
        std::abort();
    }
    if (info.Defect != aircraft::AirFileDefect::None && info.PanelOffset != 0)
        std::abort();
    return 0;
}
