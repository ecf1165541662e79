// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/WorkArea.h"

#include "platform/ui/DialogSeam.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::ui {

// The work area that dialogs are placed in, taken from the first of three sources that gives one.
QRect DesktopWorkArea()
{
    // An active dialog seam answers first, so the screen is not asked at all.
    if (const DialogSeam* seam = DialogSeam::Active())
        return seam->WorkArea();
    // With no seam, the primary screen's available geometry is used.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // With no screen either, a 1024 by 768 area at the origin.
    return {0, 0, 1024, 768};
}

} // namespace platform::ui
