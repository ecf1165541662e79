// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The results of TAircraft::SetPanel. The page handler turns every non-zero result
// into a message; SetPanel shows nothing itself.

#include <cstdint>

namespace aircraft {

enum SetPanelResult : int32_t {
    SetPanelOk = 0,
    // The aircraft has no panel byte (FS 5.1 layout, or no panel record); nothing written.
    SetPanelNoPanelByte = 1,
    // The file no longer holds the panel record where the lists read it (it was
    // replaced or edited since); nothing written, the aircraft's record is stale.
    SetPanelFileChanged = 2,
};

} // namespace aircraft
