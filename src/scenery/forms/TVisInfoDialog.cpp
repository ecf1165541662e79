// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/forms/TVisInfoDialog.h"

TVisInfoDialog::TVisInfoDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("VisInfoDialog"));
    setWindowTitle(QStringLiteral("VIS Infomation"));
}
