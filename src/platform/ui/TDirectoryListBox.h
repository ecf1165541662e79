// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A folder list in the manner of the forms the program was designed with: the folders
// from the drive's root down to the current folder, then the current folder's
// subfolders (hidden and system ones left out), each indented one step below its
// parent. A double-click or Enter on an item enters that folder.
//
// The list's current folder is the process's current folder: entering a folder makes
// it so, and it stays so after the list is gone. Folders are Windows-style texts in
// code page 932 ("C:\FSFW", "C:\" for a root).
//
// OnChange runs after every move of the list, also to the folder it already stood on.
// A folder that cannot be entered raises InOutError from SetDirectory and SetDrive,
// for their caller to handle; one the user opened is shown in the standard error box.
// Either way the list stays where it was.

#include <QIcon>
#include <QListWidget>

#include <functional>
#include <string>
#include <string_view>

namespace platform::ui {

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    // Starts on the process's current folder.
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    const std::string& Directory() const { return directory_; }
    // Enters a folder; a relative text is taken from the process's current folder.
    // Throws InOutError when the folder cannot be entered.
    void SetDirectory(std::string_view winPath);

    // The drive of the current folder (upper case), 0 for a folder on no drive.
    char Drive() const;
    // Enters the current folder of a drive. Throws InOutError when the drive cannot be
    // entered (not mapped, or nothing behind it).
    void SetDrive(char letter);

    // Reads the subfolders again; the current folder does not change.
    void Reread();

    // The folder an item stands for.
    std::string ItemPath(int row) const;

    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open(int row);

    std::string directory_;
    QIcon openIcon_;   // the folders down to the current one
    QIcon closedIcon_; // its subfolders
};

} // namespace platform::ui
