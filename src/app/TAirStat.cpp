// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TAirStat.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/CodePage.h"
#include "platform/ui/Centre.h"

#include <QCoreApplication>
#include <QLabel>

TAirStat::TAirStat(QWidget* owner)
    : TForm(owner)
    , Label1(new QLabel(QStringLiteral("    Now Reading files        Please Wait..."), this))
    , Label2(new QLabel(this))
{
    setObjectName(QStringLiteral("AirStat"));
    setWindowTitle(QStringLiteral("State"));
    setFixedSize(260, 107);
    setModal(false);
    QFont bold = font();
    bold.setBold(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setGeometry(33, 8, 193, 49);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bold);
    Label2->setAlignment(Qt::AlignCenter);
    // A fixed size: a new name asks for no new layout of the window.
    Label2->setGeometry(8, 64, 244, 24);
    Label2->setFixedSize(Label2->size());
}

void TAirStat::FormShow()
{
    platform::ui::CentreOverOwner(this, KestroForm);
    pacer_.Start();
}

void TAirStat::FormClose()
{
    ShowPending();
}

void TAirStat::SetStatusText(std::string_view text)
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
    Label2->repaint();
}

void TAirStat::ShowPending()
{
    if (!hasPending_)
        return;
    Label2->setText(QString::fromStdString(platform::Cp932ToUtf8(pending_)));
    hasPending_ = false;
}
