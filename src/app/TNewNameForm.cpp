// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TNewNameForm.h"

#include "platform/ui/Centre.h"
#include "platform/ui/Dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

TNewNameForm::TNewNameForm(QWidget* owner)
    : TForm(owner)
    , prompt_(new QLabel(tr("New Folder Name"), this))
    , name_(new QLineEdit(this))
    , ok_(new QPushButton(tr("OK"), this))
    , cancel_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("NewNameForm"));
    setWindowTitle(tr("Set..."));
    setFixedSize(237, 107);

    prompt_->setObjectName(QStringLiteral("Label1"));
    prompt_->setAlignment(Qt::AlignCenter);
    QFont bold = prompt_->font();
    bold.setBold(true);
    prompt_->setFont(bold);
    prompt_->setGeometry(8, 8, 221, 20);

    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setGeometry(16, 34, 205, 24);
    // Lifts QLineEdit's default cap of 32767 characters, so the name's length is not limited by
    // the edit.
    name_->setMaxLength(std::numeric_limits<int>::max());
    // The form sees each key press in the edit before the edit does, which is how Enter can accept
    // without a default button.
    name_->installEventFilter(this);

    ok_->setObjectName(QStringLiteral("Button1"));
    ok_->setGeometry(36, 70, 75, 25);
    cancel_->setObjectName(QStringLiteral("Button2"));
    cancel_->setGeometry(126, 70, 75, 25);
    // Enter belongs to the edit's own handler, not to a default button.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { platform::ui::Guarded([this] { Accept(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { platform::ui::Guarded([this] { Close(); }); });

    // Tab moves from the edit to OK to Cancel.
    setTabOrder(name_, ok_);
    setTabOrder(ok_, cancel_);
}

// ShowModal returns once the form has closed, and only Accept sets accepted_, so Cancel or closing
// the window gives nothing. The text is returned untrimmed, and Enter on an empty edit gives an
// empty string rather than nothing.
std::optional<QString> TNewNameForm::Execute()
{
    ShowModal();
    if (!accepted_)
        return std::nullopt;
    return name_->text();
}

void TNewNameForm::FormShow()
{
    // Cleared on every showing, so an earlier OK or earlier text does not carry into the next
    // Execute.
    accepted_ = false;
    name_->clear();
    platform::ui::CentreOverOwner(this, parentWidget());
    name_->setFocus();
}

void TNewNameForm::Accept()
{
    // Set before Close, so Execute reads true once ShowModal returns.
    accepted_ = true;
    Close();
}

bool TNewNameForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter accepts; every key, Enter included, still reaches the edit.
    if (watched == name_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt::Key_Return is the main keyboard's key and Qt::Key_Enter the keypad's, so both
        // accept.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            platform::ui::Guarded([this] { Accept(); });
    }
    return TForm::eventFilter(watched, event);
}
