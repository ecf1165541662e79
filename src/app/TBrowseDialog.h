// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Picks a folder with a drive box and a folder list, and makes new subfolders. The
// caller sets InitialFolder, shows the dialog and reads DirectoryListBox1's current
// folder; Accepted tells OK from Cancel. Any way of closing but OK moves the list back
// to InitialFolder.

#include "platform/ui/TForm.h"

#include <cstdint>
#include <string>

class QLineEdit;
class QPushButton;

namespace platform::ui {
class TDirectoryListBox;
class TDriveComboBox;
} // namespace platform::ui

class TBrowseDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TBrowseDialog(QWidget* owner);

    QLineEdit* Edit1;
    platform::ui::TDriveComboBox* DriveComboBox1;
    platform::ui::TDirectoryListBox* DirectoryListBox1;
    QPushButton* MDButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    std::string InitialFolder; // code page 932, as the caller's edit holds it
    int32_t Accepted = 0;

    void FormShow() override;
    void FormClose() override;
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void MDButtonClick();
    void OkButtonClick();
    void CancelButtonClick();
};
