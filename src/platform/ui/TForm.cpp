// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TForm.h"

#include "platform/ui/Dialogs.h"

#include <QCloseEvent>

namespace platform::ui {

TForm::TForm(QWidget* parent)
    : QDialog(parent)
{
}

int TForm::ShowModal()
{
    return platform::ui::ShowModal(*this);
}

void TForm::Show()
{
    open_ = true;
    FormShow();
    show();
}

void TForm::Close()
{
    if (!open_)
        return;
    open_ = false;
    FormClose();
    if (inModalLoop_)
        QDialog::done(QDialog::Rejected);
    else
        hide();
}

void TForm::closeEvent(QCloseEvent* event)
{
    Close();
    event->accept();
}

void TForm::reject()
{
    Close();
}

} // namespace platform::ui
