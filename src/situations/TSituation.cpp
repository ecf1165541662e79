// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/TSituation.h"

#include "platform/FileIO.h"

#include <algorithm>

namespace situations {

void TSituation::Load(const std::string& Folder, const std::string& AFileName)
{
    FileName = AFileName;
    const std::string head = platform::ReadFileBytes(Folder + AFileName, HeadBytes);
    if (head.size() <= TitleOffset) {
        Title.clear();
        return;
    }
    const auto first = head.begin() + TitleOffset;
    Title.assign(first, std::find(first, head.end(), '\0'));
}

} // namespace situations
