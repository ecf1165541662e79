// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A seam for tests: the platform's write paths ask here before each open, write,
// flush to disk and rename, and fail that call with the errno a test's hook returns.
// Without a hook (always, outside tests) every call goes ahead.

#include <cerrno>
#include <functional>

namespace platform {

enum class IoCall { Open, Write, Sync, Rename };

// Returns 0 for "go ahead" or the errno value the call is to fail with.
using IoFaultHook = std::function<int(IoCall)>;

// Installs the hook for the whole process; an empty hook removes it. Not for use
// while other threads write.
void SetIoFaultHook(IoFaultHook hook);

// 0, or the errno value the hook wants this call to fail with.
int InjectedFault(IoCall call);

// Runs `call` (a system call returning -1 on failure) unless the hook fails it, in
// which case errno is set and -1 returned.
template <typename Call>
auto FaultOr(IoCall kind, Call&& call) -> decltype(call())
{
    if (const int error = InjectedFault(kind)) {
        errno = error;
        return -1;
    }
    return call();
}

} // namespace platform
