// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/Centre.h"

#include <QWidget>

namespace platform::ui {

void CentreOverOwner(QWidget* window, const QWidget* owner)
{
    const QRect o = owner->frameGeometry();
    const QRect w = window->frameGeometry();
    // Example: an owner at left 100 and 800 wide, with a window 300 wide, gives 100 + (800 - 300)
    // / 2 = 350; a window wider than its owner starts before the owner's edge.
    window->move(CentredPosition(o.left(), o.width(), w.width()), CentredPosition(o.top(), o.height(), w.height()));
}

} // namespace platform::ui
