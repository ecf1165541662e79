// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick of the program's start-up: a bare Qt main window of the same title and
// size, nothing in it, started and shown the same way (scripts/measure-startup).

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvik Manager Ver 1.5"));
    window.resize(633, 547);
    window.show();
    return QApplication::exec();
}
