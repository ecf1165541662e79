// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The loading-status window ("AirStat"): shown while the aircraft and situation lists
// are read, naming each file as it is read. Modeless, centred over its owner.

#include "platform/ui/TForm.h"

#include <string>

class QLabel;

namespace forms {

class LoadingStatusWindow : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit LoadingStatusWindow(QWidget* owner);

    void FormShow() override;
    // Shows the text (code page 932 bytes) and repaints at once: the readers do not
    // return to the event loop until they finish.
    void SetStatusText(const std::string& text);

private:
    QLabel* pleaseWait_; // "Label1"
    QLabel* fileName_;   // "Label2"
};

} // namespace forms
