// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a move or delete of one aircraft did not come through, in the one wording every
// report uses: after the aircraft's file name (the set runs, the command line) or
// after "Can't Pack TITLE: " (the Aircraft page).

#include "aircraft/TAircraft.h"

#include <string>

namespace aircraft {

std::string FailureText(const TAircraft& entry, TransferResult result, bool waking);

} // namespace aircraft
