// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/TSituation.h"

#include "platform/FileIO.h"

#include <algorithm>

namespace situations {

void TSituation::Load(const std::string& Folder, const std::string& AFileName)
{
    FileName = AFileName;
    // Folder and name are joined with no separator, so Folder must already end with "\".
    LoadHead(AFileName, platform::ReadFileBytes(Folder + AFileName, HeadBytes));
}

void TSituation::LoadHead(std::string_view AFileName, std::string_view head)
{
    FileName.assign(AFileName);
    head = head.substr(0, HeadBytes);
    // A head of 4 bytes or fewer leaves no room for a title: it stays empty.
    if (head.size() <= TitleOffset) {
        Title.clear();
        return;
    }
    const auto first = head.begin() + TitleOffset;
    // Runs to the first zero byte, or to the end of the head when there is none.
    Title.assign(first, std::find(first, head.end(), '\0'));
}

} // namespace situations
