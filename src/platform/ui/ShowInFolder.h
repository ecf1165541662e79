// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// "Show in Folder": asks the user's file manager, over the session bus, to open the
// folder of the files with the files selected (org.freedesktop.FileManager1's
// ShowItems, which the common file managers answer). Where no file manager answers,
// or there is no session bus, the folder of the first file is opened as any folder
// is (QDesktopServices), without a selection.

#include <QObject>

#include <filesystem>
#include <vector>

namespace platform::ui {

// Returns at once; the answer is waited for in the event loop, for as long as
// `context` lives. Does nothing for no files.
void ShowInFolder(const std::vector<std::filesystem::path>& files, QObject& context);

} // namespace platform::ui
