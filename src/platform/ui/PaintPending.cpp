// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/PaintPending.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform::ui {

void PaintPending(QWidget* widget)
{
    // A change marks its part of the window and asks the window, once, for an update;
    // that request paints every marked part.
    QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
}

} // namespace platform::ui
