// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/LoadingStatusWindow.h"

#include "platform/CodePage.h"
#include "platform/ui/Centre.h"

#include <QCoreApplication>
#include <QLabel>

namespace forms {

LoadingStatusWindow::LoadingStatusWindow(QWidget* owner)
    : TForm(owner)
    , pleaseWait_(new QLabel(tr("    Now Reading files        Please Wait..."), this))
    , fileName_(new QLabel(this))
{
    setObjectName(QStringLiteral("AirStat"));
    setWindowTitle(tr("State"));
    setFixedSize(260, 107);
    setModal(false);
    QFont bold = font();
    bold.setBold(true);
    pleaseWait_->setObjectName(QStringLiteral("Label1"));
    pleaseWait_->setFont(bold);
    pleaseWait_->setAlignment(Qt::AlignCenter);
    pleaseWait_->setWordWrap(true);
    pleaseWait_->setGeometry(33, 8, 193, 49);
    fileName_->setObjectName(QStringLiteral("Label2"));
    fileName_->setFont(bold);
    fileName_->setAlignment(Qt::AlignCenter);
    // A fixed size: a new name asks for no new layout of the window.
    fileName_->setGeometry(8, 64, 244, 24);
    fileName_->setFixedSize(fileName_->size());
}

void LoadingStatusWindow::FormShow()
{
    platform::ui::CentreOverOwner(this, parentWidget());
    pacer_.Start();
}

void LoadingStatusWindow::FormClose()
{
    ShowPending();
}

void LoadingStatusWindow::SetStatusText(std::string_view text)
{
    pending_.assign(text);
    hasPending_ = true;
    if (!pacer_.Change())
        return;
    ShowPending();
    // The readers show this window and go on reading without returning to the event
    // loop; until the window system's map of it has been handled, a repaint paints
    // nothing at all. It is checked at every paint: the map may take a few round trips.
    if (!testAttribute(Qt::WA_Mapped))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fileName_->repaint();
}

void LoadingStatusWindow::ShowPending()
{
    if (!hasPending_)
        return;
    fileName_->setText(QString::fromStdString(platform::Cp932ToUtf8(pending_)));
    hasPending_ = false;
}

} // namespace forms
