// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ui/TForm.h"

class TPanelEditDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TPanelEditDialog(QWidget* owner);
};
