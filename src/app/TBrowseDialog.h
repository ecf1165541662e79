// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ui/TForm.h"

class TBrowseDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TBrowseDialog(QWidget* owner);
};
