// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TAboutDialog.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/ui/Centre.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

TAboutDialog::TAboutDialog(QWidget* owner)
    : TForm(owner)
    , Image1(new QLabel(this))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About this program"));
    setFixedSize(292, 108);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QIcon(QStringLiteral(":/app/orvik.png")).pixmap(32, 32));
    Image1->setGeometry(16, 16, 32, 32);
    auto* text = new QLabel(QStringLiteral("Orvik Manager Ver 1.5\nKeeps scenery, aircraft and situations in order."), this);
    text->setGeometry(64, 14, 220, 44);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(108, 70, 75, 25);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
}

void TAboutDialog::FormShow()
{
    platform::ui::CentreOverOwner(this, KestroForm);
}

void TAboutDialog::OkButtonClick()
{
    Close();
}
