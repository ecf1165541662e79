// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's command line:
//   orvik-manager [--list-prefixes] [--help] [--version]
// Without an option the program opens its window. Qt's own options (-platform,
// -style, ...) are taken by the application object, so the line is read twice:
// before it, for what needs no display, and after it, for what is left over.

#include <QStringList>

#include <optional>

// Answers --help, --version and --list-prefixes, printing to standard output; these
// need no display. Returns the exit status when one was given, nothing otherwise.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// The arguments left after the application object took Qt's options: anything there
// is a usage error, reported on standard error with exit status 2.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments);
