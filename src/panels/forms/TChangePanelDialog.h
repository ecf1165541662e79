// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Chooses an aircraft's panel from the panel set (Change Panel) or only manages the
// set (the Panel Manager); edits, adds and deletes entries in memory and saves the set
// when the user confirms. A failed save keeps the dialog open with the changes.

#include "platform/ui/TForm.h"

#include <cstdint>
#include <optional>
#include <string>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace panels {
class TFSPanel;
class TFSPanels;
}

class TPanelEditDialog;

class TChangePanelDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TChangePanelDialog(QWidget* owner);

    // Change Panel for the aircraft of that title, whose panel character is `current`
    // (pre-selected): the character chosen, once OK has saved the set; nothing after
    // any other way of closing. `panelFiles` is the folder the edit dialog offers the
    // ".pnl" names of.
    std::optional<uint8_t> Choose(panels::TFSPanels& set, const std::string& panelFiles, const std::string& aircraftTitle,
                                  uint8_t current);

    // The Panel Manager: nothing pre-selected, OK needs no selection. True once OK has
    // saved the set.
    bool Manage(panels::TFSPanels& set, const std::string& panelFiles);

    void FormShow() override;

protected:
    // Enter in the list does what a double-click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Run with the set to edit; the mark stands for "no aircraft" (Panel Manager mode).
    bool Run(panels::TFSPanels& set, const std::string& panelFiles, const std::string& caption, uint8_t panelChar);

    void ListChanged();
    void OkClick();
    void EditClick();
    void AddClick();
    void DeleteClick();

    // The entry an item of the list stands for.
    panels::TFSPanel* EntryOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* SelectedItem() const;
    QTreeWidgetItem* AddItem(panels::TFSPanel* entry);
    static void ShowColumns(QTreeWidgetItem* item, const panels::TFSPanel& entry);

    TPanelEditDialog* editDialog_;
    QLabel* selectLabel_;   // "Label1"
    QLabel* name_;          // "Name": the aircraft's title, or "Panel Manager"
    QTreeWidget* list_;     // "ListView1"
    QPushButton* edit_;     // "Button3"
    QPushButton* add_;      // "Button4"
    QPushButton* delete_;   // "Button5"
    QFrame* bevel_;         // "Bevel1"
    QPushButton* ok_;       // "Button1"
    QPushButton* cancel_;   // "Button2"

    // While shown:
    panels::TFSPanels* set_ = nullptr;
    std::string panelFiles_;
    std::string caption_;
    uint8_t panelChar_ = 0; // in: the aircraft's panel or the mark; after OK: the panel chosen
    bool modified_ = false; // the list was touched since the dialog was shown
    bool accepted_ = false; // OK saved the panel set
};
