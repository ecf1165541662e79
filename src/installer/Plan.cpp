// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/Plan.h"

namespace installer {

bool PlanRow::Goes() const
{
    // A Same row is skipped because its bytes are already installed, even when it is ticked.
    return ticked && Installable() && status != FileStatus::Same && !Blocked();
}

bool PlanRow::Blocked() const
{
    return ticked && !replace && (status == FileStatus::Differs || status == FileStatus::Clash);
}

} // namespace installer
