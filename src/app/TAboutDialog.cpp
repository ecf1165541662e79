// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TAboutDialog.h"

#include "platform/ui/Centre.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

TAboutDialog::TAboutDialog(QWidget* owner)
    : TForm(owner)
    , icon_(new QLabel(this))
    , ok_(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About this program"));
    // A fixed size: the label, icon and button below are placed by absolute geometry within these
    // 292 by 108 pixels, with no layout.
    setFixedSize(292, 108);
    icon_->setObjectName(QStringLiteral("Image1"));
    icon_->setPixmap(QIcon(QStringLiteral(":/app/orvik.png")).pixmap(32, 32));
    icon_->setGeometry(16, 16, 32, 32);
    auto* text = new QLabel(tr("Orvik Manager Ver 1.5\nKeeps scenery, aircraft and situations in order."), this);
    text->setGeometry(64, 14, 220, 44);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setGeometry(108, 70, 75, 25);
    // As the default button, OK is also pressed by Enter, and either way the dialog closes through
    // Close.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { Close(); });
}

void TAboutDialog::FormShow()
{
    // Centres the dialog over its parent widget each time FormShow runs.
    platform::ui::CentreOverOwner(this, parentWidget());
}
