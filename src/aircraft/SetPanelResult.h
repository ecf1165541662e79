// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The results of TAircraft::SetPanel. The page handler turns every result but Ok
// into a message; SetPanel shows nothing itself.

namespace aircraft {

enum class SetPanelResult {
    Ok,
    // The aircraft has no panel byte (FS 5.1 layout, or no panel record); nothing written.
    NoPanelByte,
    // The file no longer holds the panel record where the lists read it (it was
    // replaced or edited since); nothing written, the aircraft's record is stale.
    FileChanged,
};

} // namespace aircraft
