// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Asks for the name of a set ("SetNameDialog"): to save the add-ons awake now under,
// or to rename a set to. OK (or Enter) hands the name back as typed.

#include "platform/ui/TForm.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class SetNameDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit SetNameDialog(QWidget* owner);

    // Shows the dialog with the caption and the edit holding `name`; the name typed,
    // after OK.
    std::optional<QString> Execute(const QString& caption, const QString& name);

    void FormShow() override;

private:
    QLabel* prompt_;      // "SetNameLabel"
    QLineEdit* name_;     // "SetNameEdit"
    QPushButton* ok_;     // "SetNameOk"
    QPushButton* cancel_; // "SetNameCancel"
    bool accepted_ = false;
};
