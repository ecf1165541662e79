// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// File > "Sets..." ("SetsDialog"): the sets of the simulator in use, what applying
// the selected one would do, and the commands Save Current As, Apply, Rename and
// Delete. Applying runs through the models' own operations with a progress window
// and Cancel; every outcome is told in a message box.

#include "platform/ui/TForm.h"
#include "sets/Addons.h"

#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class SetNameDialog;

namespace sets {
class SetStore;
}

class SetsDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit SetsDialog(QWidget* owner);

    // Shows the sets of `store` for the add-ons of the simulator in use, whose name
    // the caption gives and whose folder is `simFolder` (for its writer lock). True
    // when a set was applied (the pages must list the models again), even when the run
    // stopped early.
    bool Execute(const sets::SetStore& store, const sets::Addons& addons, const QString& simulator,
                 const std::string& simFolder);

    void FormShow() override;

private:
    void SaveCurrent();
    void Apply();
    void Rename();
    void Delete();
    // Lists the store's sets and selects `name` when it is there, else the first.
    void ListSets(const std::string& name);
    // What applying the selected set would do, or why it cannot be read.
    void ShowSummary();
    // The selected set's name (UTF-8); empty when none is selected.
    std::string SelectedName() const;

    QListWidget* sets_;        // "SetList"
    QLabel* summary_;          // "SetSummary"
    QPushButton* saveCurrent_; // "SaveCurrentButton"
    QPushButton* apply_;       // "ApplyButton"
    QPushButton* rename_;      // "RenameButton"
    QPushButton* delete_;      // "DeleteButton"
    QPushButton* close_;       // "CloseButton"
    SetNameDialog* nameDialog_;

    // While shown.
    const sets::SetStore* store_ = nullptr;
    const sets::Addons* addons_ = nullptr;
    std::string simFolder_;
    bool applied_ = false;
};
