// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Preferences dialog ("OptionDialog"): the root and garage folders of both
// simulators and the "Save Deleted Scenery" option. It holds nothing between
// showings: each shows the session's preferences, and OK stores them into the session
// and the settings, only when all four folders exist.

#include "platform/ui/TForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBrowseDialog;

namespace session {
class Session;
}

class TOptionDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TOptionDialog(QWidget* owner);

    // Shows the dialog on the session's preferences; true when OK stored new ones.
    bool Execute(session::Session& session);

    void FormShow() override;

private:
    void OkClick();
    // Lets the user pick the folder of one edit in the folder browser.
    void Browse(QLineEdit* edit);

    TBrowseDialog* browser_;
    QLabel* fs95Label_;           // "Label1"
    QLabel* fs95GarageLabel_;     // "Label2"
    QLabel* fs5Label_;            // "Label3"
    QLabel* fs5GarageLabel_;      // "Label4"
    QLineEdit* fs95Folder_;       // "Edit1"
    QLineEdit* fs5Folder_;        // "Edit2"
    QLineEdit* fs95Garage_;       // "Edit3"
    QLineEdit* fs5Garage_;        // "Edit4"
    QPushButton* browseFs95_;     // "Button1"
    QPushButton* browseFs5_;      // "Button2"
    QPushButton* browseFs95Garage_; // "Button3"
    QPushButton* browseFs5Garage_;  // "Button4"
    QCheckBox* saveDeletedScenery_; // "CheckBox1"
    QPushButton* ok_;             // "OkButton"
    QPushButton* cancel_;         // "CancelButton"

    session::Session* session_ = nullptr; // while shown
    bool accepted_ = false;
};
