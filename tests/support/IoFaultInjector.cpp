// SPDX-License-Identifier: GPL-2.0-or-later
#include "IoFaultInjector.h"

namespace testsupport {

IoFaultInjector::IoFaultInjector(platform::IoCall kind, int fromNth, int error)
    : kind_(kind), fromNth_(fromNth), error_(error)
{
    platform::SetIoFaultHook([this](platform::IoCall call) {
        if (call != kind_)
            return 0;
        // seen_ becomes 1 at the first call of the kind, so with fromNth 3 the first two pass and
        // the third and every later one return error; 0 means no fault.
        return ++seen_ >= fromNth_ ? error_ : 0;
    });
}

IoFaultInjector::~IoFaultInjector()
{
    // Clears the hook so the lambda, which holds this, is not called after the object is gone.
    platform::SetIoFaultHook({});
}

const char* CallName(platform::IoCall kind)
{
    switch (kind) {
    case platform::IoCall::Open:
        return "open";
    case platform::IoCall::Write:
        return "write";
    case platform::IoCall::Sync:
        return "flush";
    case platform::IoCall::Rename:
        return "rename";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

} // namespace testsupport
