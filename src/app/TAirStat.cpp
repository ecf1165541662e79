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
    Label2->setGeometry(8, 64, 244, 24);
}

void TAirStat::FormShow()
{
    platform::ui::CentreOverOwner(this, KestroForm);
}

void TAirStat::SetStatusText(const std::string& text)
{
    Label2->setText(QString::fromStdString(platform::Cp932ToUtf8(text)));
    // The readers show this window and go on reading without returning to the event
    // loop; until the window system's map of it has been handled, a repaint paints
    // nothing at all. It is checked at every call: the map may take a few round trips.
    if (!testAttribute(Qt::WA_Mapped))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Label2->repaint();
}
