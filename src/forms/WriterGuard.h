// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The writer lock (session/WriterLock.h) for one operation of the window: made where
// the operation starts to change files, after the questions that may still call it
// off, and released when it ends, so the window holds no lock while it waits for the
// user. When another run holds the lock, a small window says that this one waits;
// when the lock is still held after a few seconds, the operation ends as a failed
// save does: with an error that names that run, before anything was changed. So a
// close or a switch of simulator whose save was refused leaves the window as it was.
// Operations are never nested: a guard inside another would wait for its own run.

#include <QString>

#include <chrono>
#include <memory>
#include <string>

class QWidget;

namespace session {
class WriterLock;
}

namespace forms {

class WriterGuard {
public:
    // Takes the lock of the installation of `simFolder` for `operation` (the words
    // other runs show while they wait); the waiting window belongs to `owner`. Throws
    // platform::InOutError naming the other run when it kept the lock, and
    // platform::FileCreateError when the lock file cannot be made.
    WriterGuard(QWidget* owner, const std::string& simFolder, const QString& operation);
    ~WriterGuard();
    WriterGuard(const WriterGuard&) = delete;
    WriterGuard& operator=(const WriterGuard&) = delete;

    // How long the window waits for another run; tests shorten it.
    static void SetWaitLimit(std::chrono::milliseconds limit) { waitLimit_ = limit; }

private:
    std::unique_ptr<session::WriterLock> lock_;

    static std::chrono::milliseconds waitLimit_;
};

} // namespace forms
