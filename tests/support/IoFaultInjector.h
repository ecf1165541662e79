// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Makes the platform's write paths fail from the Nth call of one kind on (an open, a
// write, a flush to disk or a rename), as a disk that fills up or goes bad half-way
// through a batch would; every later call of that kind fails too. Removed with the
// object.

#include "platform/IoFaults.h"

namespace testsupport {

class IoFaultInjector {
public:
    IoFaultInjector(platform::IoCall kind, int fromNth, int error = EIO);
    ~IoFaultInjector();
    IoFaultInjector(const IoFaultInjector&) = delete;
    IoFaultInjector& operator=(const IoFaultInjector&) = delete;

    // True once a call was failed.
    bool Fired() const { return seen_ >= fromNth_; }

private:
    platform::IoCall kind_;
    int fromNth_;
    int error_;
    int seen_ = 0;
};

// "open", "write", "flush" or "rename", for test messages.
const char* CallName(platform::IoCall kind);

} // namespace testsupport
