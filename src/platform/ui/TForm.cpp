// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TForm.h"

#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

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

void TForm::setVisible(bool visible)
{
    // Without auto-default buttons Qt picks no default when the form is shown and
    // moves none with the focus; Enter is then left to keyPressEvent below.
    if (visible) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->window() == this) // not the buttons of a dialog owned by this one
                button->setAutoDefault(false);
        }
    }
    QDialog::setVisible(visible);
}

bool TForm::IsPlainEnter(const QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (!IsPlainEnter(event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    QPushButton* pressed = qobject_cast<QPushButton*>(focusWidget());
    if (!pressed || pressed->window() != this) {
        pressed = nullptr;
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->window() == this)
                pressed = button;
        }
    }
    if (pressed && pressed->isEnabled())
        pressed->click();
    event->accept();
}

} // namespace platform::ui
