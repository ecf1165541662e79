// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Asks for the name of a new folder ("NewNameForm"). OK or Enter in the edit hand the
// name back as typed; any other way of closing hands back nothing.

#include "platform/ui/TForm.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TNewNameForm : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TNewNameForm(QWidget* owner);

    // Shows the form with an empty edit; the text typed, after OK or Enter.
    std::optional<QString> Execute();

    void FormShow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Accept();

    QLabel* prompt_;      // "Label1"
    QLineEdit* name_;     // "Edit1"
    QPushButton* ok_;     // "Button1"
    QPushButton* cancel_; // "Button2"
    bool accepted_ = false;
};
