// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace platform::ui {

// Centres a window over its owner by their outer sizes:
// top = owner top + (owner height - window height) / 2, left likewise, each division
// truncating toward zero; not limited to the screen.
void CentreOverOwner(QWidget* window, const QWidget* owner);

// The position CentreOverOwner gives, for one axis.
constexpr int CentredPosition(int ownerStart, int ownerSize, int windowSize)
{
    return ownerStart + (ownerSize - windowSize) / 2;
}

} // namespace platform::ui
