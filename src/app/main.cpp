// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry point: a command of the command line, or the application
// object, the nine windows and the event loop.

#include "app/Forms.h"
#include "app/TKestroForm.h"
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
        CreateForms();
        KestroForm->show();
        const int result = QApplication::exec();
        DestroyForms();
        return result == 0 ? 0 : result;
    } catch (const std::exception& error) {
        platform::ui::ShowErrorBox(error);
    }
    return 0;
}
