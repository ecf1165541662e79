// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Opening the program's help. When a file lies at the help path it is opened with
// the desktop's handler; otherwise the program's own help window opens on its
// contents and index.

#include <string>

class QWidget;

namespace platform::ui {

void OpenHelpContents(const std::string& helpFileWinPath, QWidget* owner);

} // namespace platform::ui
