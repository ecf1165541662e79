// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Edits one entry of the panel set, or makes a new one. Offers the panel files of the
// given folder and the panel characters no entry of the set uses yet; asks before a
// built-in panel's character changes. Changes the entry in memory only.

#include "messages/Message.h"
#include "platform/ui/TForm.h"

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace panels {
class TFSPanel;
class TFSPanels;
}

class TPanelEditDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TPanelEditDialog(QWidget* owner);
    ~TPanelEditDialog() override;

    // Edits an entry of `set` in place (it stays the same object); true after OK.
    // `panelFiles` is the folder whose ".pnl" names are offered.
    bool Edit(panels::TFSPanel& entry, const panels::TFSPanels& set, const std::string& panelFiles);

    // A new entry as typed, for the caller to append to `set`; null after any way of
    // cancelling.
    std::unique_ptr<panels::TFSPanel> Create(const panels::TFSPanels& set, const std::string& panelFiles);

    void FormShow() override;

private:
    void OkClick();
    // Why the typed values could not come back from the panel set file as typed,
    // or empty when they can.
    messages::Message Refusal(const std::string& panelChar, const std::string& panelName) const;

    QLabel* nameLabel_;         // "Label1"
    QComboBox* panelName_;      // "ComboBox1"
    QLabel* charLabel_;         // "Label2"
    QComboBox* panelChar_;      // "ComboBox2"
    QLabel* descriptionLabel_;  // "Label3"
    QLineEdit* description_;    // "Edit1"
    QPushButton* ok_;           // "Button1"
    QPushButton* cancel_;       // "Button2"

    // While shown:
    const panels::TFSPanels* set_ = nullptr;
    std::string panelFiles_;
    panels::TFSPanel* edited_ = nullptr; // the entry edited, or null when a new one is made
    std::unique_ptr<panels::TFSPanel> made_;
    bool accepted_ = false;
};
