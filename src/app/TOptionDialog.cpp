// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TOptionDialog.h"

TOptionDialog::TOptionDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("OptionDialog"));
    setWindowTitle(QStringLiteral("Preference"));
}
