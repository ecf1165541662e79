// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TNewNameForm.h"

TNewNameForm::TNewNameForm(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("NewNameForm"));
    setWindowTitle(QStringLiteral("Set..."));
}
