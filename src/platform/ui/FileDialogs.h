// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Open and save dialogs that take and give Windows-style paths (code page 932).

#include <QString>

#include <string>

class QWidget;

namespace platform::ui {

class TFileDialog {
public:
    enum class Kind { Open, Save };

    // `objectName` is how the test seam knows the dialog ("OpenDialog1").
    TFileDialog(Kind kind, std::string objectName, QWidget* owner);

    // "VIS File|*.VIS": description and extension patterns, matched without regard to
    // case, since a Linux file system tells world.vis and WORLD.VIS apart.
    std::string Filter;
    std::string DefaultExt;   // added on saving to a name without an extension ("vis")
    std::string FileName;     // the initial name, and the chosen path after Execute
    std::string InitialDir;   // where the dialog opens when FileName names no folder

    // Shows the dialog; true when the user chose a file (FileName then holds it).
    bool Execute();

    const std::string& ObjectName() const { return objectName_; }

private:
    QString QtFilter() const;

    Kind kind_;
    std::string objectName_;
    QWidget* owner_;
};

} // namespace platform::ui
