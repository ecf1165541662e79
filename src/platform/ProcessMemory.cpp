// SPDX-License-Identifier: GPL-2.0-or-later
// <cstdlib> comes first: it defines __GLIBC__ on a GNU system.
#include <cstdlib>

#include "platform/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // The top of the heap goes back to the system only beyond 64 MiB free, and blocks
    // below 16 MiB come from the heap, not from a mapping of their own that each free
    // unmaps. Setting either turns off glibc's adjusting of them at run time.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
#endif
    // Elsewhere the allocator's own policy stands.
}

} // namespace platform
