// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The loading-status window ("AirStat"): shown while the aircraft and situation lists
// are read, naming each file as it is read. Modeless, centred over its owner.

#include "forms/PaintPacer.h"
#include "platform/ui/TForm.h"

#include <string>
#include <string_view>
#include <utility>

class QLabel;

namespace forms {

class LoadingStatusWindow : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit LoadingStatusWindow(QWidget* owner);

    void FormShow() override;
    void FormClose() override;
    // Names the file just read (code page 932 bytes). The readers do not return to the
    // event loop until they finish, so the window is repainted from here, at the pace
    // of the clock (see PaintPacer): the first name at once, then no more paints than
    // a screen shows. A name not painted is in "Label2" by the time the window closes.
    void SetStatusText(std::string_view text);

    // The clock the paints are paced by; tests give one they move by hand.
    void SetClock(PaintPacer::Now now) { pacer_ = PaintPacer(std::move(now)); }

private:
    void ShowPending();

    QLabel* pleaseWait_; // "Label1"
    QLabel* fileName_;   // "Label2"
    PaintPacer pacer_;
    std::string pending_; // the last name given, not yet in "Label2"
    bool hasPending_ = false;
};

} // namespace forms
