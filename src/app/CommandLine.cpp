// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>

#include <iostream>

namespace {

constexpr int UsageError = 2;

} // namespace

std::optional<int> RefuseUnknownArguments(const QStringList& arguments)
{
    // Every option of ours, and every command, was taken before the application
    // object was made: what reaches here is the window's line.
    QCommandLineParser parser;
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unknown argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (error.isEmpty())
        return std::nullopt;
    std::cerr << "orvik-manager: " << error.toStdString() << "\nTry 'orvik-manager --help'.\n";
    return UsageError;
}
