// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/Invocation.h"

#include "commands/CommandTable.h"

#include <QCommandLineParser>

namespace commands {

std::string UsageText()
{
    return "orvik-manager [--sim fs95|fs5] [--json] COMMAND [ARGS]\n"
           "  list [aircraft|situations|scenery]     one line per add-on: state, kind, file, title\n"
           "  sleep|wake KIND NAME...                KIND: aircraft, situation, scenery\n"
           "  delete KIND NAME... --yes              moves the add-ons' files to the trash\n"
           "  sets                                   the sets of the simulator\n"
           "  set-save NAME | set-apply NAME [--dry-run] | set-show NAME | set-delete NAME\n"
           "  check-garage                           tests the garage's archives, changes nothing\n"
           "  --list-prefixes                        the Wine prefixes holding FS95 or FS 5.1\n"
           "  --help, --version\n"
           "\n"
           "NAME is a file name (any case: CESSNA.AIR, tokyo.stn; a scenery area's is its\n"
           "library path) or an exact title. Without a command the window opens.\n"
           "A file no trash can take is kept: delete fails for that add-on.\n"
           "check-garage prints counts, then one line per finding; findings exit 0.\n"
           "Exit status: 0 done, 1 an operation failed, 2 a usage error, an unknown or\n"
           "ambiguous NAME, or no settings yet.\n";
}

ParsedLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption sim(QStringLiteral("sim"), QString(), QStringLiteral("fs95|fs5"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption yes(QStringLiteral("yes"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption listPrefixes(QStringLiteral("list-prefixes"));
    parser.addOptions({sim, json, yes, dryRun, help, version, listPrefixes});
    const bool parsed = parser.parse(arguments);

    ParsedLine line;
    if (!parsed) {
        // Qt's own options ("-platform") are not known here; the window's start judges
        // them. They are written with one dash, so an unknown option with two is a
        // mistake, told before the window system is tried; so is a value given to an
        // option that takes none.
        if (parser.unknownOptionNames().isEmpty()) {
            line.error = parser.errorText().toStdString();
            return line;
        }
        for (const QString& name : parser.unknownOptionNames()) {
            const QString given = QStringLiteral("--") + name;
            for (const QString& argument : arguments) {
                if (argument == given || argument.startsWith(given + QLatin1Char('='))) {
                    line.error = "unknown option '" + name.toStdString() + "'";
                    return line;
                }
            }
        }
    }
    const QStringList positional = parser.positionalArguments();
    const bool commandGiven = !positional.isEmpty() && FindCommand(positional.first()) != nullptr;
    const bool oursGiven = parser.isSet(sim) || parser.isSet(json) || parser.isSet(yes) || parser.isSet(dryRun) ||
                           parser.isSet(help) || parser.isSet(version) || parser.isSet(listPrefixes);

    if (!commandGiven && !oursGiven)
        return line; // the window's line, judged by the window's start
    if (!parsed) {
        line.error = parser.errorText().toStdString();
        return line;
    }
    Invocation invocation;
    invocation.help = parser.isSet(help);
    invocation.version = parser.isSet(version);
    invocation.listPrefixes = parser.isSet(listPrefixes);
    invocation.json = parser.isSet(json);
    invocation.yes = parser.isSet(yes);
    invocation.dryRun = parser.isSet(dryRun);
    if (parser.isSet(sim)) {
        const QString value = parser.value(sim).toLower();
        if (value != QStringLiteral("fs95") && value != QStringLiteral("fs5")) {
            line.error = "--sim takes fs95 or fs5, not \"" + parser.value(sim).toStdString() + "\"";
            return line;
        }
        invocation.simulator = value == QStringLiteral("fs5") ? session::Simulator::Fs5 : session::Simulator::Fs95;
    }
    if (!invocation.help && !invocation.version && !invocation.listPrefixes) {
        if (positional.isEmpty()) {
            line.error = "a command is needed";
            return line;
        }
        if (!commandGiven) {
            line.error = "unknown command \"" + positional.first().toStdString() + "\"";
            return line;
        }
        invocation.command = positional.first();
        invocation.arguments = positional.mid(1);
    }
    line.invocation = invocation;
    return line;
}

} // namespace commands
