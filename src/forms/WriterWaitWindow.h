// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The small window ("WriterWait") that says, while an operation of the window waits
// for the writer lock, which other run it waits for. Modeless, centred over its owner;
// the wait does not return to the event loop, so the window paints itself.

#include "platform/InstallationLock.h"
#include "platform/ui/TForm.h"
#include "session/TimedWriterWait.h"

class QLabel;

namespace forms {

class WriterWaitWindow : public platform::ui::TForm, public session::TimedWriterWait {
    Q_OBJECT
public:
    WriterWaitWindow(QWidget* owner, std::chrono::milliseconds limit);

    void FormShow() override;
    // Shows the window naming the run that holds the lock.
    void Waiting(const platform::LockHolder& holder) override;
    bool Pause() override;

private:
    QLabel* text_; // "Label1"
};

} // namespace forms
