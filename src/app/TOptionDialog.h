// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Preferences dialog: the root and garage folders of both simulators and the
// "Save Deleted Scenery" option. It holds nothing between showings: each shows the
// session's preferences, and OK stores them into the session and the settings, only
// when all four folders exist.

#include "platform/ui/TForm.h"

namespace session {
class Session;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOptionDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TOptionDialog(QWidget* owner);

    // Shows the dialog on the session's preferences; true when OK stored new ones.
    bool Execute(session::Session& session);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit1; // FS95 folder
    QLineEdit* Edit2; // FS 5.x folder
    QLineEdit* Edit3; // FS95 garage
    QLineEdit* Edit4; // FS 5.x garage
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QCheckBox* CheckBox1;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    void FormShow() override;
    void OkButtonClick();
    void CancelButtonClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

private:
    void Browse(QLineEdit* edit);

    session::Session* session_ = nullptr; // while shown
    bool accepted_ = false;
};
