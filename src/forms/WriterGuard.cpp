// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/WriterGuard.h"

#include "forms/WriterMessages.h"
#include "forms/WriterWaitWindow.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "session/WriterLock.h"

namespace forms {

std::chrono::milliseconds WriterGuard::waitLimit_ = session::TimedWriterWait::DefaultLimit;

WriterGuard::WriterGuard(QWidget* owner, const std::string& simFolder, const QString& operation)
{
    {
        // Gone before the error is shown. Owned by the window, not the page, so that it
        // is centred over the window.
        WriterWaitWindow wait(owner->window(), waitLimit_);
        lock_ = std::make_unique<session::WriterLock>(simFolder, operation.toStdString(), wait);
        if (wait.IsOpen())
            wait.Close();
    }
    if (lock_->Held())
        return;
    // The message is code page 932, as every message box text; the other run wrote
    // UTF-8.
    const platform::LockHolder& other = lock_->Other();
    const std::optional<std::string> what = platform::Utf8ToCp932(other.operation);
    throw platform::InOutError(other.pid == 0 || !what
                                   ? messages::Message(texts::AnotherRunIsChanging)
                                   : messages::Message(texts::AnotherRunIsDoing, {other.pid, *what}));
}

// Out of line: the lock's class is complete here.
WriterGuard::~WriterGuard() = default;

} // namespace forms
