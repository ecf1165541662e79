// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"

#include "platform/WinePrefixChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

constexpr int UsageError = 2;

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Print this summary of the options and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Print the program's version and exit.")};
    QCommandLineOption listPrefixes{QStringLiteral("list-prefixes"),
                                    QStringLiteral("List the Wine prefixes found to hold FS95 or FS 5.1, one per "
                                                   "line: the folder, a tab, what it holds.")};
};

// The options, described for --help; Qt's own options are left out of the summary.
Options Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Puts the scenery areas, aircraft and situations of FS95 and FS 5.1 to sleep and wakes "
                       "them, in the Wine prefix the simulator is installed in. Without an option it opens its "
                       "window."));
    Options options;
    parser.addOptions({options.help, options.version, options.listPrefixes});
    return options;
}

int Refuse(const QString& error)
{
    std::cerr << "orvik-manager: " << error.toStdString() << "\nTry 'orvik-manager --help'.\n";
    return UsageError;
}

void ListPrefixes()
{
    for (const platform::FoundPrefix& found : platform::FindSimulatorPrefixes(platform::HomeFolder()))
        std::cout << found.prefix.string() << '\t' << platform::DescribeSimulators(found.simulators) << '\n';
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    // A core application only: --help must work where no display is.
    const QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    const Options options = Describe(parser);
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments)) {
        // Qt's own options are not known here; RefuseUnknownArguments judges them once
        // the application object has taken its own. They are written with one dash
        // ("-platform"), so an unknown one with two is a mistake, told as such before
        // the window system is tried; so is a value given to an option of ours that
        // takes none.
        if (parser.unknownOptionNames().isEmpty())
            return Refuse(parser.errorText());
        for (const QString& name : parser.unknownOptionNames()) {
            const QString given = QStringLiteral("--") + name;
            for (const QString& argument : arguments) {
                if (argument == given || argument.startsWith(given + QLatin1Char('=')))
                    return Refuse(QStringLiteral("Unknown option '%1'.").arg(name));
            }
        }
    }
    if (parser.isSet(options.help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::cout << "orvik-manager " ORVIK_VERSION "\n";
        return 0;
    }
    if (parser.isSet(options.listPrefixes)) {
        ListPrefixes();
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unknown argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (error.isEmpty())
        return std::nullopt;
    return Refuse(error);
}
