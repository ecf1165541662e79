// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Loading a library by its Windows name. "name.dll" loads "libname.so", searched in
// the executable's folder first (a build keeps the program and its libraries side by
// side), then by the system's usual search: $LD_LIBRARY_PATH, the executable's
// RUNPATH (an installed program finds its private library folder through it, e.g.
// bin/../lib/orvik-manager), then the system's library folders.

#include <string>

namespace platform {

using LibraryHandle = void*;

// Returns null when the library is missing or is no loadable library.
LibraryHandle LoadLibrary(const char* windowsName);

// The address of an export, or null when the library lacks it or the handle is null.
void* GetProcAddress(LibraryHandle library, const char* exportName);

// The file the library was loaded from; empty for a null handle.
std::string LibraryFile(LibraryHandle library);

// Unloads the library; a null handle does nothing.
void FreeLibrary(LibraryHandle library);

} // namespace platform
