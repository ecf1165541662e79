// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry point: the application object, the nine windows, the event loop.

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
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
