// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One saved flight: a ".stn" file of the pilots folder (available) or of the garage
// folder (sleeping). The entry does not know its folder; the list holding it does.

#include "addons/Addon.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace situations {

class TSituation final : public addons::Addon {
public:
    // Only the head of the file is read: the title starts at byte 4 and, with its
    // terminating zero, ends by byte 89.
    static constexpr std::size_t HeadBytes = 90;
    static constexpr std::size_t TitleOffset = 4;

    // Sets FileName and reads Title from Folder + AFileName (Folder ends with "\").
    // The title runs to the first zero byte, or to the end of what was read when the
    // file is shorter or holds no zero; a file of at most 4 bytes has an empty title.
    // Throws platform::FileOpenError naming the file when it cannot be opened or read;
    // FileName is set even then.
    void Load(const std::string& Folder, const std::string& AFileName);

    // The same from the file's first bytes, already read (HeadBytes of them, or all of
    // a shorter file): for a fill that reads every file of a folder in one pass.
    void LoadHead(std::string_view AFileName, std::string_view head);

    std::string Title;    // code page 932 bytes as the file holds them; may be empty
    std::string FileName; // name and extension as the folder search returned it

    const std::string& ShownTitle() const override { return Title; }
};

} // namespace situations
