// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The loading-status window: shown while the aircraft and situation lists are read,
// naming each file as it is read.

#include "platform/ui/TForm.h"

#include <string>

class QLabel;

class TAirStat : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TAirStat(QWidget* owner);

    QLabel* Label1;
    QLabel* Label2;

    void FormShow() override;
    // Shows the text (code page 932 bytes) and repaints at once: the readers do not
    // return to the event loop until they finish.
    void SetStatusText(const std::string& text);
};
