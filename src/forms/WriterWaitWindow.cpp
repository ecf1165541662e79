// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/WriterWaitWindow.h"

#include "platform/ui/Centre.h"

#include <QCoreApplication>
#include <QLabel>

namespace forms {

// The label is created as a child of the window, so it goes with the window; TimedWriterWait keeps
// the time limit.
WriterWaitWindow::WriterWaitWindow(QWidget* owner, std::chrono::milliseconds limit)
    : TForm(owner), TimedWriterWait(limit), text_(new QLabel(this))
{
    setObjectName(QStringLiteral("WriterWait"));
    setWindowTitle(tr("State"));
    // The label fills the window with even margins: 12 + 276 + 12 = 300 wide and 8 + 91 + 8 = 107
    // high.
    setFixedSize(300, 107);
    setModal(false);
    text_->setObjectName(QStringLiteral("Label1"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setGeometry(12, 8, 276, 91);
}

void WriterWaitWindow::FormShow()
{
    platform::ui::CentreOverOwner(this, parentWidget());
}

void WriterWaitWindow::Waiting(const platform::LockHolder& holder)
{
    // A holder with pid 0 gets the short sentence; otherwise the process and its operation are
    // named, as in "(process 4120: install)".
    text_->setText(holder.pid == 0
                       ? tr("Another run of Orvik Manager is changing this simulator. Waiting for it to finish...")
                       : tr("Another run of Orvik Manager (process %1: %2) is changing this simulator. Waiting for "
                            "it to finish...")
                             .arg(holder.pid)
                             .arg(QString::fromStdString(holder.operation)));
    Show();
}

bool WriterWaitWindow::Pause()
{
    // As the loading-status window: until the window system has mapped the window, a
    // repaint paints nothing; the user's input waits for the operation.
    if (!testAttribute(Qt::WA_Mapped))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Paints the text now, because the wait never returns to the event loop; the base class's
    // Pause then gives the result.
    text_->repaint();
    return TimedWriterWait::Pause();
}

} // namespace forms
