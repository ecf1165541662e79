// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry point: a command of the command line, or the application object, the Wine
// prefix, the main window with its dialogs, the event loop.

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "app/WinePrefixStart.h"
#include "commands/Commands.h"
#include "platform/ProcessMemory.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    platform::KeepFreedMemoryForReuse();
    if (const std::optional<int> status = commands::RunCommandLine(argc, argv))
        return *status;
    const QtMessageHandler qtHandler = CatchMissingWindowSystem();
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    const WindowArguments arguments = ReadWindowArguments(QApplication::arguments());
    if (arguments.refused)
        return *arguments.refused;
    // Before the first text is shown; the command line above stays in English.
    const Translations translations;
    try {
        QApplication::setApplicationName(QString::fromLatin1(platform::ui::ApplicationTitle));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/orvik.png")));
        // Ties the window to the installed desktop entry and its icon.
        QGuiApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));
        MainWindow window;
        // The window reads the settings, and tests their folders in the prefix, at its
        // first showing; the prefix is settled before that.
        ChooseWinePrefixAtStart(&window);
        window.show();
        // The preview of the files named comes once the window has read its settings.
        if (!arguments.files.empty())
            QMetaObject::invokeMethod(&window, [&] { platform::ui::Guarded([&] { window.OfferInstall(arguments.files); }); },
                                      Qt::QueuedConnection);
        return QApplication::exec();
    } catch (const std::exception& error) {
        platform::ui::ShowErrorBox(error);
    }
    return 0;
}
