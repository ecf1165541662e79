// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a move of one situation did not come through, in words for a report that names
// the situation beside it (the set runs and the command line).

#include "situations/SituationCatalogue.h"

#include <string>

namespace situations {

std::string FailureText(const TSituation& entry, MoveResult result, bool waking);

} // namespace situations
