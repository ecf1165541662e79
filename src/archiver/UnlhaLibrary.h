// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's link to the archiver library "unlha32.dll" (libunlha32.so here): the
// library is loaded and its entry point "Unlha" looked up when the object is made, and
// unloaded when it goes. An object made without a name, or whose library could not be
// loaded or lacks the entry point, answers every run with ArchiverUnavailable and never
// jumps into the library.

#include "archiver/ArchiverLink.h"
#include "platform/Library.h"

#include <cstdint>
#include <string>

namespace archiver {

class UnlhaLibrary final : public ArchiverLink {
public:
    // No library.
    UnlhaLibrary() = default;
    // Loads the library by its Windows name. `ownerWindow` is handed to the library on
    // every call as the window that owns anything it shows (ours shows nothing).
    UnlhaLibrary(const std::string& windowsName, void* ownerWindow);
    ~UnlhaLibrary() override;

    UnlhaLibrary(UnlhaLibrary&& other) noexcept;
    // Unloads the library held so far and takes over the other's.
    UnlhaLibrary& operator=(UnlhaLibrary&& other) noexcept;
    UnlhaLibrary(const UnlhaLibrary&) = delete;
    UnlhaLibrary& operator=(const UnlhaLibrary&) = delete;

    // The library was found and loaded (with or without its entry point).
    bool Loaded() const { return library_ != nullptr; }
    // The entry point was found: runs reach the library.
    bool Callable() const { return entry_ != nullptr; }
    // The file the library was loaded from; empty without a library.
    std::string File() const { return platform::LibraryFile(library_); }

    int32_t Run(const std::string& commandLine) override;
    int32_t RunWithOutput(const std::string& commandLine, std::string& output) override;

private:
    // The library's entry point: owner window, zero-terminated command line, output
    // buffer and its size (no output when null or 0). 0 is success.
    using Entry = int (*)(void* ownerWindow, const char* commandLine, char* output, uint32_t outputSize);

    void Unload() noexcept;

    platform::LibraryHandle library_ = nullptr;
    Entry entry_ = nullptr;
    void* owner_ = nullptr;
};

} // namespace archiver
