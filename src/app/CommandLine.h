// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What is left of the program's command line for the window. The commands, every
// option and whether a display is there at all (commands/Commands.h) are judged before
// the application object; Qt's own options (-platform, -style, ...) are taken by it;
// anything it leaves (a spelling it does not take) is a mistake.

#include <QStringList>
#include <QtGlobal>

#include <filesystem>
#include <optional>
#include <vector>

struct WindowArguments {
    std::optional<int> refused;               // the exit status of a usage error
    std::vector<std::filesystem::path> files; // archives or folders to offer for installing
};

// The arguments left after the application object took Qt's options: files and
// folders that are there, to install from; anything else is a usage error, reported
// on standard error with exit status 2.
WindowArguments ReadWindowArguments(const QStringList& arguments);

// For the making of the application object: Qt ends the program with an abort when
// no window system can be reached (a display named but not there). Installs a message
// handler that ends it with the no-display message and exit status 2 instead, and
// passes every other message on. Returns the handler it replaced, to be installed
// again once the application object is made.
QtMessageHandler CatchMissingWindowSystem();
