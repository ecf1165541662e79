// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ui/TForm.h"

class TNewNameForm : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TNewNameForm(QWidget* owner);
};
