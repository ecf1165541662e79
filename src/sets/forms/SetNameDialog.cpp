// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/forms/SetNameDialog.h"

#include "platform/ui/Centre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SetNameDialog::SetNameDialog(QWidget* owner)
    : TForm(owner)
    , prompt_(new QLabel(tr("Name of the set:"), this))
    , name_(new QLineEdit(this))
    , ok_(new QPushButton(tr("OK"), this))
    , cancel_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("SetNameDialog"));
    setFixedSize(300, 107);
    prompt_->setObjectName(QStringLiteral("SetNameLabel"));
    prompt_->setGeometry(12, 8, 276, 20);
    name_->setObjectName(QStringLiteral("SetNameEdit"));
    name_->setGeometry(12, 34, 276, 24);
    ok_->setObjectName(QStringLiteral("SetNameOk"));
    ok_->setGeometry(112, 70, 80, 25);
    cancel_->setObjectName(QStringLiteral("SetNameCancel"));
    cancel_->setGeometry(208, 70, 80, 25);
    // Enter in the edit means OK.
    ok_->setDefault(true);
    // accepted_ is set before Close so Execute can tell OK from Cancel or any other way of closing
    // the window.
    connect(ok_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        Close();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { Close(); });
    setTabOrder(name_, ok_);
    setTabOrder(ok_, cancel_);
}

// accepted_ is cleared on each call so an earlier OK is not reported again; the text comes back
// untrimmed and unchecked, for the caller to validate.
std::optional<QString> SetNameDialog::Execute(const QString& caption, const QString& name)
{
    setWindowTitle(caption);
    name_->setText(name);
    accepted_ = false;
    ShowModal();
    if (!accepted_)
        return std::nullopt;
    return name_->text();
}

void SetNameDialog::FormShow()
{
    // Centred each time it is shown, since the owner may have moved.
    platform::ui::CentreOverOwner(this, parentWidget());
    // The suggested name is selected so typing replaces it, and the edit takes focus so the user
    // can type at once.
    name_->selectAll();
    name_->setFocus();
}
