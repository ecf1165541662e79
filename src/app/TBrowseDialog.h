// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Picks a folder with a drive box and a folder list ("BrowseDialog"), and makes new
// subfolders. The list's folder is the process's current folder; any way of closing
// but OK moves the list back to where it started.

#include "platform/ui/TForm.h"

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class TNewNameForm;

namespace platform::ui {
class TDirectoryListBox;
class TDriveComboBox;
} // namespace platform::ui

class TBrowseDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TBrowseDialog(QWidget* owner);

    // Opens on `initialFolder` (code page 932, as the caller's edit holds it; a start
    // that cannot be entered falls back to the current drive) and returns the folder
    // chosen with OK, or nothing.
    std::optional<std::string> Execute(const std::string& initialFolder);

    void FormShow() override;
    void FormClose() override;

private:
    void DriveChanged();
    void FolderChanged();
    void MakeFolderClick();

    TNewNameForm* newName_;
    QLineEdit* path_;                           // "Edit1": the folder the list stands on
    platform::ui::TDriveComboBox* drives_;      // "DriveComboBox1"
    platform::ui::TDirectoryListBox* folders_;  // "DirectoryListBox1"
    QPushButton* makeFolder_;                   // "MDButton"
    QPushButton* ok_;                           // "OkButton"
    QPushButton* cancel_;                       // "CancelButton"

    std::string initialFolder_;
    bool accepted_ = false;
};
