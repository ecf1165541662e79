// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Loading a library by its Windows name. "name.dll" loads "libname.so", searched in
// the executable's folder first, then by the system's usual search.

namespace platform {

using LibraryHandle = void*;

// Returns null when the library is missing or is no loadable library.
LibraryHandle LoadLibrary(const char* windowsName);

// The address of an export, or null when the library lacks it or the handle is null.
void* GetProcAddress(LibraryHandle library, const char* exportName);

// Unloads the library; a null handle does nothing.
void FreeLibrary(LibraryHandle library);

} // namespace platform
