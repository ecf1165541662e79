// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Shows the Wine prefix the program works in and lets the user choose another: one of
// the prefixes found to hold a simulator, or any prefix folder typed in. Used on a start
// that found several prefixes and from Options > "Wine Prefix...". The caller passes
// the prefix and the list in and reads the choice back when Accepted is set; the dialog
// stores nothing itself.

#include "platform/WinePrefixFinder.h"
#include "platform/ui/TForm.h"

#include <cstdint>
#include <filesystem>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TWinePrefixDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TWinePrefixDialog(QWidget* owner);

    // In: what FormShow shows. Out, with Accepted: the prefix chosen.
    std::filesystem::path Prefix;
    std::vector<platform::FoundPrefix> Found;
    // $WINEPREFIX is set: it wins, so the dialog only shows it.
    bool FromEnvironment = false;
    // The question above the list.
    QString Question;
    int32_t Accepted = 0;

    void FormShow() override;
    void ListBox1Click();
    void OkButtonClick();
    void CancelButtonClick();

private:
    // Found by their object names ("ListBox1", "Edit1" ...), as the form was designed.
    QLabel* label1_;         // what the dialog asks
    QListWidget* listBox1_;  // the prefixes found
    QLabel* label2_;
    QLineEdit* edit1_;       // the prefix, as chosen or typed
    QLabel* label3_;         // why the choice cannot be changed, when it cannot
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};
