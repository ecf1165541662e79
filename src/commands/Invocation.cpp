// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/Invocation.h"

#include "commands/CommandTable.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace commands {

// The help text is one fixed literal that is not built from the options declared in
// ParseCommandLine, so a command or option added there has to be added here by hand as well.
std::string UsageText()
{
    return "orvik-manager [--sim fs95|fs5] [--json] COMMAND [ARGS]\n"
           "  list [aircraft|situations|scenery]     one line per add-on: state, kind, file, title\n"
           "  sleep|wake KIND NAME...                KIND: aircraft, situation, scenery\n"
           "  delete KIND NAME... --yes              moves the add-ons' files to the trash\n"
           "  sets                                   the sets of the simulator\n"
           "  set-save NAME | set-apply NAME [--dry-run] | set-show NAME | set-delete NAME\n"
           "  check-garage                           tests the garage's archives, changes nothing\n"
           "  install FILE... [--asleep] [--replace] [--dry-run]\n"
           "                                         installs the add-ons in archives or folders\n"
           "  history [--limit N]                    the changes recorded, newest first\n"
           "  versions library|panels                the versions kept of the library or the panel set\n"
           "  restore library|panels ID [--dry-run]  puts a kept version back (itself a recorded change)\n"
           "  undo                                   reverses the last recorded change of the simulator\n"
           "  --list-prefixes                        the Wine prefixes holding FS95 or FS 5.1\n"
           "  --help, --version\n"
           "\n"
           "NAME is a file name (any case: CESSNA.AIR, tokyo.stn; a scenery area's is its\n"
           "library path) or an exact title. Without a command the window opens; it\n"
           "needs a display. Archives or folders named instead of a command open the\n"
           "window with the preview of installing them.\n"
           "A file no trash can take is kept: delete fails for that add-on.\n"
           "A command that changes the simulator waits up to 5 seconds while another run\n"
           "changes it, then fails naming that run.\n"
           "check-garage prints counts, then one line per finding; findings exit 0.\n"
           "install prints one line per file: action, kind, member, target. A file that\n"
           "differs or belongs to another add-on, a refused member or an unreadable\n"
           "archive exits 1 with nothing installed; --replace installs over such files\n"
           "(the old ones go to the trash).\n"
           "Exit status: 0 done, 1 an operation failed, 2 a usage error, an unknown or\n"
           "ambiguous NAME, or no settings yet.\n";
}

// `why` goes unchanged between the parentheses of the first line. For example, why "no DISPLAY"
// gives "... open the window on (no DISPLAY)." followed by the hint line, so the result always
// ends with a line break.
std::string NoDisplayText(const std::string& why)
{
    return "there is no display to open the window on (" + why +
           ").\nThe commands work without one: try 'orvik-manager --help'.\n";
}

// The result takes one of three forms: error set, invocation filled, or the window's line. The
// window's branch can set error and window together when a word names no file, so callers should
// check error first.
ParsedLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Without this mode, "-platform xcb" or "-sim fs5" would be split into single-letter options;
    // with it, Qt's single-dash options and ours are both read as long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because --help prints UsageText, not the parser's own help.
    const QCommandLineOption sim(QStringLiteral("sim"), QString(), QStringLiteral("fs95|fs5"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption yes(QStringLiteral("yes"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"));
    const QCommandLineOption asleep(QStringLiteral("asleep"));
    const QCommandLineOption replace(QStringLiteral("replace"));
    const QCommandLineOption limit(QStringLiteral("limit"), QString(), QStringLiteral("N"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption listPrefixes(QStringLiteral("list-prefixes"));
    // These ten are the options counted as ours below: any one of them sends the line to the
    // commands even when no command word is given.
    parser.addOptions({sim, json, yes, dryRun, asleep, replace, limit, help, version, listPrefixes});
    // Qt's own options, which the window's application object takes: known here so
    // that their values are not taken for a command, and so that every other option
    // is told to be a mistake before any window system is tried.
    const QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("name"));
    const QCommandLineOption display(QStringLiteral("display"), QString(), QStringLiteral("display"));
    parser.addOptions({platform, display});
    // These are declared as taking a value, so "-style fusion" does not leave "fusion" as a
    // positional word that would be taken for a command or a file.
    for (const char* name : {"platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "geometry", "title", "icon", "name", "visual",
                             "style", "stylesheet"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    // These are Qt's options without a value; once known they are not unknown options, and they do
    // not count as ours.
    for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    ParsedLine line;
    // Parsing fails on an unknown option or on an option missing its value. Only the first unknown
    // option is named; otherwise Qt's own text is used, for example for "--sim" given with no
    // value.
    if (!parser.parse(arguments)) {
        line.error = parser.unknownOptionNames().isEmpty()
                         ? parser.errorText().toStdString()
                         : "unknown option '" + parser.unknownOptionNames().constFirst().toStdString() + "'";
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    // Only the first positional word can be the command: "foo list" has no command, because
    // FindCommand is asked about "foo" alone.
    const bool commandGiven = !positional.isEmpty() && FindCommand(positional.first()) != nullptr;
    // The options -platform, -display and Qt's other options are left out, so "orvik-manager
    // -platform offscreen" still opens the window.
    const bool oursGiven = parser.isSet(sim) || parser.isSet(json) || parser.isSet(yes) || parser.isSet(dryRun) ||
                           parser.isSet(asleep) || parser.isSet(replace) || parser.isSet(limit) ||
                           parser.isSet(help) || parser.isSet(version) || parser.isSet(listPrefixes);

    if (!commandGiven && !oursGiven) {
        // The window's line. Its words are the archives or folders it offers to install
        // from; a word that is neither a command nor a file or folder is a mistake, told
        // before any window system is tried.
        for (const QString& word : positional) {
            // Paths are checked relative to the working folder. Only the first word that exists
            // nowhere is reported, and the window fields are filled anyway.
            if (!QFileInfo::exists(word)) {
                line.error = "unknown command '" + word.toStdString() + "'";
                break;
            }
        }
        line.window.platform = parser.value(platform).toStdString();
        // Only the presence of -display is kept, not its value.
        line.window.display = parser.isSet(display);
        return line;
    }
    Invocation invocation;
    invocation.help = parser.isSet(help);
    invocation.version = parser.isSet(version);
    invocation.listPrefixes = parser.isSet(listPrefixes);
    invocation.json = parser.isSet(json);
    invocation.yes = parser.isSet(yes);
    invocation.dryRun = parser.isSet(dryRun);
    invocation.asleep = parser.isSet(asleep);
    invocation.replace = parser.isSet(replace);
    // toLongLong fails on "ten" or "1.5", and a negative count is refused. "--limit 0" is
    // accepted; without --limit, limit stays empty.
    if (parser.isSet(limit)) {
        bool number = false;
        const long long value = parser.value(limit).toLongLong(&number);
        if (!number || value < 0) {
            line.error = "--limit takes a number of entries, not \"" + parser.value(limit).toStdString() + "\"";
            return line;
        }
        invocation.limit = value;
    }
    if (parser.isSet(sim)) {
        // The value is compared in lower case, so "FS5" is accepted. Once checked, only "fs5"
        // gives Fs5 and "fs95" gives Fs95.
        const QString value = parser.value(sim).toLower();
        if (value != QStringLiteral("fs95") && value != QStringLiteral("fs5")) {
            line.error = "--sim takes fs95 or fs5, not \"" + parser.value(sim).toStdString() + "\"";
            return line;
        }
        invocation.simulator = value == QStringLiteral("fs5") ? session::Simulator::Fs5 : session::Simulator::Fs95;
    }
    // --help, --version and --list-prefixes need no command, and any words after them are left
    // out: with "--help list", command stays empty.
    if (!invocation.help && !invocation.version && !invocation.listPrefixes) {
        // For example, "--json" alone reaches this point, because an option of ours took the line
        // away from the window.
        if (positional.isEmpty()) {
            line.error = "a command is needed";
            return line;
        }
        // "--json foo" fails here, whereas "foo" alone would have been read as the window's line.
        if (!commandGiven) {
            line.error = "unknown command '" + positional.first().toStdString() + "'";
            return line;
        }
        invocation.command = positional.first();
        invocation.arguments = positional.mid(1);
    }
    line.invocation = invocation;
    return line;
}

} // namespace commands
