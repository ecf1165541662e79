// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TNewNameForm.h"

#include "app/Forms.h"
#include "app/TBrowseDialog.h"
#include "platform/CodePage.h"
#include "platform/ui/Centre.h"
#include "platform/ui/Dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

TNewNameForm::TNewNameForm(QWidget* owner)
    : TForm(owner)
    , Label1(new QLabel(QStringLiteral("New Folder Name"), this))
    , Edit1(new QLineEdit(this))
    , Button1(new QPushButton(QStringLiteral("OK"), this))
    , Button2(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("NewNameForm"));
    setWindowTitle(QStringLiteral("Set..."));
    setFixedSize(237, 107);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(8, 8, 221, 20);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 34, 205, 24);
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Edit1->installEventFilter(this);

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(36, 70, 75, 25);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(126, 70, 75, 25);
    // Enter belongs to the edit's own handler, not to a default button.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { platform::ui::Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { platform::ui::Guarded([this] { Button2Click(); }); });

    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
}

std::optional<std::string> TNewNameForm::Name() const
{
    return platform::Utf8ToCp932(Edit1->text().toStdString());
}

void TNewNameForm::FormShow()
{
    Accepted = 0;
    Edit1->clear();
    platform::ui::CentreOverOwner(this, BrowseDialog);
    Edit1->setFocus();
}

void TNewNameForm::Button1Click()
{
    Accepted = 1;
    Close();
}

void TNewNameForm::Button2Click()
{
    Close();
}

void TNewNameForm::Edit1KeyPress(char Key)
{
    if (Key == '\r') {
        Accepted = 1;
        Close();
    }
}

bool TNewNameForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            platform::ui::Guarded([this] { Edit1KeyPress('\r'); });
        }
    }
    return TForm::eventFilter(watched, event);
}
