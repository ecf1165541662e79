// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's own help: a window with the contents and index on the left and the
// page on the right, read from the help pages built into the program.

#include <QDialog>

class QListWidget;
class QTextBrowser;

namespace platform::ui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static HelpWindow* Instance(QWidget* owner);
    void ShowContents();

private:
    explicit HelpWindow(QWidget* owner);
    QListWidget* index_;
    QTextBrowser* page_;
};

} // namespace platform::ui
