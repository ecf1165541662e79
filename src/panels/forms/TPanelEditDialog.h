// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Edits one entry of the panel set, or makes a new one. Offers the panel files of
// the current simulator and the panel characters no entry uses yet; asks before a
// built-in panel's character changes. Changes the entry in memory only.

#include "platform/ui/TForm.h"

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFSPanel;

class TPanelEditDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TPanelEditDialog(QWidget* owner);
    ~TPanelEditDialog() override;

    // In: the entry to edit, or null to make a new one. Out: the edited or new entry
    // after OK, null after any way of cancelling.
    TFSPanel* EditPanel = nullptr;
    bool Modified = false;

    // After OK in add mode: hands the new entry (EditPanel) over to the caller, who
    // appends it to the panel set.
    std::unique_ptr<TFSPanel> TakeNewPanel();

    QLabel* Label1;
    QComboBox* ComboBox1; // panel name
    QLabel* Label2;
    QComboBox* ComboBox2; // panel character
    QLabel* Label3;
    QLineEdit* Edit1;     // description
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

    void FormShow() override;
    void FormClose() override;
    void Button1Click();
    void Button2Click();

private:
    // Why the typed values could not come back from the panel set file as typed,
    // or empty when they can.
    std::string Refusal(const std::string& panelChar, const std::string& panelName) const;

    std::unique_ptr<TFSPanel> newPanel_;
};
