// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ui/TForm.h"

class QLabel;
class QPushButton;

class TAboutDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TAboutDialog(QWidget* owner);

    QLabel* Image1;
    QPushButton* OkButton;

    void FormShow() override;
    void OkButtonClick();
};
