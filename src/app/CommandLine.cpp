// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"

#include "commands/Invocation.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int UsageError = 2;

QtMessageHandler replaced = nullptr;

void ExitWithoutWindowSystem(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        replaced(type, context, message);
        return;
    }
    // Qt has said which display it could not reach; its own advice (reinstalling)
    // does not fit.
    std::cerr << "orvik-manager: " << commands::NoDisplayText("none could be reached") << std::flush;
    std::_Exit(UsageError);
}

} // namespace

QtMessageHandler CatchMissingWindowSystem()
{
    replaced = qInstallMessageHandler(ExitWithoutWindowSystem);
    return replaced;
}

WindowArguments ReadWindowArguments(const QStringList& arguments)
{
    // Every option of ours, and every command, was taken before the application
    // object was made: what reaches here is the window's line, its words the files
    // to install from.
    QCommandLineParser parser;
    QString error;
    WindowArguments read;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else {
        for (const QString& word : parser.positionalArguments()) {
            if (!QFileInfo::exists(word)) {
                error = QStringLiteral("Unknown argument '%1'.").arg(word);
                break;
            }
            read.files.push_back(std::filesystem::absolute(word.toStdString()));
        }
    }
    if (!error.isEmpty()) {
        std::cerr << "orvik-manager: " << error.toStdString() << "\nTry 'orvik-manager --help'.\n";
        read.refused = UsageError;
    }
    return read;
}
