// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How the process holds on to memory it has freed.

namespace platform {

// Keeps freed heap memory in the process for the next use instead of handing it back
// to the system at once. A page fill frees and allocates again tens of thousands of
// small blocks and a few large ones; handing them back means unmapping the pages and
// faulting them in again on the next fill, which cost a quarter of a scenery fill.
// Call once, at start-up, before the first window.
void KeepFreedMemoryForReuse();

} // namespace platform
