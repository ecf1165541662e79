// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Painting without the event loop.

class QWidget;

namespace platform::ui {

// Paints at once what waits to be painted in the widget's window, as the event loop
// would on its next turn, and nothing else: for work that keeps the event loop waiting
// and wants what it changed seen before it goes on. A window not yet shown paints
// nothing.
void PaintPending(QWidget* widget);

} // namespace platform::ui
