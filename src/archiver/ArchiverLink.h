// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the aircraft operations need of the archiver: one command line run, with or
// without what the archiver writes back. The program's link is UnlhaLibrary; tests
// hand the aircraft model a fake.

#include <cstdint>
#include <string>

namespace archiver {

// The result of a run when there is no archiver to call: the library is missing,
// lacks its entry point or has been unloaded. Nothing was called.
inline constexpr int32_t ArchiverUnavailable = -1;

class ArchiverLink {
public:
    virtual ~ArchiverLink() = default;

    // Runs one command line (code page 932) and returns the archiver's own result:
    // 0 is success, anything else a failure (ArchiverUnavailable without an archiver).
    virtual int32_t Run(const std::string& commandLine) = 0;

    // The same, and `output` receives what the archiver wrote back (the listing of
    // "l", or the reason of a failure); it is empty when nothing was called.
    virtual int32_t RunWithOutput(const std::string& commandLine, std::string& output) = 0;
};

} // namespace archiver
