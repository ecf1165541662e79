// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// "About this program": the program's name, version and icon.

#include "platform/ui/TForm.h"

class QLabel;
class QPushButton;

class TAboutDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TAboutDialog(QWidget* owner);

    void FormShow() override;

private:
    QLabel* icon_;      // "Image1"
    QPushButton* ok_;   // "OkButton"
};
