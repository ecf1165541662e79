// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/TChangePanelDialog.h"

TChangePanelDialog::TChangePanelDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("ChangePanelDialog"));
    setWindowTitle(QStringLiteral("Change Panel "));
}
