// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry point: a command of the command line, or the application
// object, the main window with its dialogs and the event loop.

#include "app/MainWindow.h"
#include "commands/Commands.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = commands::RunCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName(QString::fromLatin1(platform::ui::ApplicationTitle));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/orvik.png")));
        MainWindow window;
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        platform::ui::ShowErrorBox(error);
    }
    return 0;
}
