// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Chooses an aircraft's panel from the panel set (Change Panel mode) or only manages
// the set (Panel Manager mode); edits, adds and deletes entries in memory and saves
// the set when the user confirms.

#include "platform/ui/TForm.h"

#include <cstdint>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFSPanel;

class TChangePanelDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    // Given as PanelChar, it selects the Panel Manager mode and pre-selects nothing:
    // a panel line's first character is never a tab, so no entry has it.
    static constexpr uint8_t PanelManagerMark = 9;

    explicit TChangePanelDialog(QWidget* owner);

    bool Modified = false;     // the list was touched since the dialog was shown
    uint8_t PanelChar = 0;     // in: the aircraft's panel or the mark; out: the panel to apply, or 0
    int32_t Accepted = 0;      // 1 once OK saved the panel set in this showing
    std::string NameCaption;   // shown in the Name label

    QLabel* Label1;
    QLabel* Name;
    QTreeWidget* ListView1;
    QPushButton* Button3; // Edit
    QPushButton* Button4; // Add
    QPushButton* Button5; // Delete
    QFrame* Bevel1;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

    void FormShow() override;
    void FormClose() override;
    void ListView1Change();
    void ListView1DblClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // The entry an item of ListView1 stands for.
    static TFSPanel* EntryOf(const QTreeWidgetItem* item);

protected:
    // Enter in the list does what a double-click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* SelectedItem() const;
    QTreeWidgetItem* AddItem(TFSPanel* entry);
    static void ShowColumns(QTreeWidgetItem* item, const TFSPanel& entry);
};
