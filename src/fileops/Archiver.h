// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's link to the archiver library "unlha32.dll" (libunlha32.so here) and
// its one entry point. The main window loads the library when it is first shown,
// binds the entry point here, and unbinds it before it unloads the library.

#include <cstdint>
#include <functional>
#include <string>

namespace fileops {

// The library's entry point: owner window, zero-terminated command line, output
// buffer and its size (no output when null or 0). 0 is success.
using UnlhaEntry = int (*)(void* ownerWindow, const char* commandLine, char* output, uint32_t outputSize);

// What an aircraft calls to run one archiver command line.
using TRunner = std::function<int32_t(const std::string& commandLine)>;

// Returned by RunArchiver when no entry point is bound (library missing, lacking
// "Unlha", or already unloaded); the library is then never called.
constexpr int32_t ArchiverUnavailable = -1;

// Binds the entry point and the owner window passed on every call; null unbinds.
void BindArchiver(UnlhaEntry entry, void* ownerWindow);
bool ArchiverBound();

// Runs one command line through the bound entry point with no output buffer, and
// returns its result unchanged.
int32_t RunArchiver(const std::string& commandLine);

// Runs one command line and collects what the archiver writes to its output buffer
// (the listing of "l", for example) into `output`.
int32_t RunArchiverWithOutput(const std::string& commandLine, std::string& output);

} // namespace fileops
