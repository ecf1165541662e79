// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The window a page shows while a batch of add-ons runs: "n of N", the add-on in
// hand, and Cancel. It appears only for a batch of more than one add-on that has run
// longer than about half a second, so the quick batches of every day do not flash a
// window. The batch runs in
// the user-interface thread (there are no worker threads); between add-ons the window
// lets the event loop run so that it paints and Cancel can be pressed. While shown it
// is application-modal: nothing else can start a command meanwhile.

#include "fileops/BatchProgress.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <memory>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace fileops::forms {

class ProgressWindow final : public BatchProgress {
public:
    // `caption` is the window's title ("Sleeping Aircraft"); `delay` how long a batch
    // runs before the window shows.
    ProgressWindow(QWidget* owner, const QString& caption,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(500));
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void Begin(std::size_t index, std::size_t count, const std::string& name) override;
    bool Cancelled() override;

    // The window, once it has been shown (null before); for tests.
    QDialog* Window() const { return window_.get(); }

    // Whether a batch watched by a progress window is running now. Its events run
    // between add-ons, also before the window shows; what reacts to them (another
    // program's change to a folder) must not change the add-ons under the batch.
    static bool AnyRunning() { return running_ > 0; }

private:
    void ShowWhenDue();
    void LetEventsRun();

    QWidget* owner_;
    QString caption_;
    std::chrono::milliseconds delay_;
    QElapsedTimer clock_;
    std::unique_ptr<QDialog> window_;
    QLabel* count_ = nullptr;
    QLabel* name_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString countText_;
    QString nameText_;
    std::size_t total_ = 0;
    bool cancelled_ = false;

    static inline int running_ = 0; // progress windows alive, all in the user-interface thread
};

} // namespace fileops::forms
