// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What is left of the program's command line for the window. The commands and the
// options that need no display (commands/Commands.h) are read before the application
// object; Qt's own options (-platform, -style, ...) are taken by it; anything after
// that is a mistake.

#include <QStringList>

#include <optional>

// The arguments left after the application object took Qt's options: anything there
// is a usage error, reported on standard error with exit status 2.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments);
