// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The folder where the program keeps what it makes for itself and must not lose with
// a settings reset: ${XDG_DATA_HOME:-$HOME/.local/share}/MIRELTA, named as the
// settings folder is. Read from the environment at each call, so a test can set
// XDG_DATA_HOME to a folder of its own.

#include <filesystem>

namespace platform {

std::filesystem::path ProgramDataFolder();

} // namespace platform
