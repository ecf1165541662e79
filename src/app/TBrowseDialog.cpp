// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TBrowseDialog.h"

TBrowseDialog::TBrowseDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("BrowseDialog"));
    setWindowTitle(QStringLiteral("Browse"));
}
