// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Choosing the Wine prefix the program works in: once at start, before the main window
// reads the settings and tests their folders, and from Options > "Wine Prefix...".

#include <filesystem>
#include <optional>

class QWidget;

// Decides the prefix for this run and puts it in use. A single prefix found is taken
// and remembered, and a message says where it is; several are offered in the Wine
// Prefix dialog, and the one chosen is remembered. Cancel there stays on ~/.wine for
// this run, and the next start asks again.
void ChooseWinePrefixAtStart(QWidget* owner);

// Shows the Wine Prefix dialog with the prefix in use and those found. Returns the
// prefix the user chose when it is another one; nothing is switched yet.
std::optional<std::filesystem::path> AskWinePrefix(QWidget* owner);

// Remembers the prefix and puts it in use. Throws FileCreateError when it cannot be
// remembered; the prefix in use is then unchanged.
void SwitchWinePrefix(const std::filesystem::path& prefix);
