// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Library.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

// liborvikprobe.so and liborviknotalib.so lie beside the test program (see CMakeLists.txt).
TEST(Library, LoadsTheSharedObjectBesideTheProgram)
{
    // The Windows-style name is found as liborvikprobe.so in the test program's own folder, as the
    // checks below show.
    LibraryHandle library = LoadLibrary("OrvikProbe.DLL");
    ASSERT_NE(library, nullptr);
    // The symbol comes back untyped; it is cast to the signature of OrvikProbe in
    // ProbeLibrary.cpp, which returns 42.
    auto probe = reinterpret_cast<int (*)()>(GetProcAddress(library, "OrvikProbe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe(), 42);
    EXPECT_EQ(GetProcAddress(library, "Unlha"), nullptr);
    const std::filesystem::path file = LibraryFile(library);
    EXPECT_EQ(file.filename(), "liborvikprobe.so");
    // The canonical path of /proc/self/exe gives the test program's folder, and LibraryFile must
    // give that same folder.
    EXPECT_EQ(file.parent_path(), std::filesystem::canonical("/proc/self/exe").parent_path());
    FreeLibrary(library);
}

// Each way a load can fail gives null rather than an error, and each function takes a null handle.
TEST(Library, WhatCannotLoadGivesNull)
{
    EXPECT_EQ(LoadLibrary("orvik-no-such-library.dll"), nullptr);
    EXPECT_EQ(LoadLibrary("orviknotalib.dll"), nullptr); // the file is there but no library
    EXPECT_EQ(LoadLibrary("../bin/orvikprobe.dll"), nullptr);
    EXPECT_EQ(LoadLibrary(""), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "Unlha"), nullptr);
    // The file of a null handle is the empty path.
    EXPECT_EQ(LibraryFile(nullptr), "");
    FreeLibrary(nullptr);
}

} // namespace
