// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Asks for the name of a new folder. Accepted tells OK (or Enter in the edit) from
// Cancel; the name is Edit1's text as typed.

#include "platform/ui/TForm.h"

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TNewNameForm : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TNewNameForm(QWidget* owner);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;

    int32_t Accepted = 0;

    // Edit1's text as code page 932 bytes; nothing when it holds a character that code
    // page cannot.
    std::optional<std::string> Name() const;

    void FormShow() override;
    void Button1Click();
    void Button2Click();
    // Enter accepts; every key, Enter included, still reaches the edit.
    void Edit1KeyPress(char Key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
