// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/TPanelEditDialog.h"

TPanelEditDialog::TPanelEditDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("PanelEditDialog"));
    setWindowTitle(QStringLiteral("Edit Panel"));
}
