// SPDX-License-Identifier: GPL-2.0-or-later
#include "IoFaults.h"

#include <utility>

namespace platform {
namespace {

// A function-local static is built on first use, so the hook exists even for calls made during
// static initialization.
IoFaultHook& Hook()
{
    static IoFaultHook hook;
    return hook;
}

} // namespace

void SetIoFaultHook(IoFaultHook hook)
{
    Hook() = std::move(hook);
}

int InjectedFault(IoCall call)
{
    const IoFaultHook& hook = Hook();
    // With no hook set, the result is 0 and the call goes ahead.
    return hook ? hook(call) : 0;
}

} // namespace platform
