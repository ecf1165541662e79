// SPDX-License-Identifier: GPL-2.0-or-later
// The link to the archiver library: what is loaded, what is called, and that the
// library goes with the object.
#include "archiver/UnlhaLibrary.h"

#include "platform/FileSearch.h"
#include "platform/PathCache.h"

#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <utility>

using archiver::ArchiverUnavailable;
using archiver::UnlhaLibrary;

namespace {

// Whether the process holds the shared object beside the test program.
bool InMemory(const char* soName)
{
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / soName;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

void ExpectNothingCalled(UnlhaLibrary& link)
{
    EXPECT_FALSE(link.Loaded());
    EXPECT_FALSE(link.Callable());
    std::string output = "left over";
    EXPECT_EQ(link.RunWithOutput("l x", output), ArchiverUnavailable);
    EXPECT_EQ(output, "");
    EXPECT_EQ(link.Run("a -m \"C:\\x\""), ArchiverUnavailable);
}

TEST(UnlhaLibraryTest, WithoutALibraryNothingIsCalled)
{
    UnlhaLibrary none;
    ExpectNothingCalled(none);
    // A missing library, and a file of the library's name that is no library.
    for (const char* name : {"orviknosuchlib.dll", "orviknotalib.dll"}) {
        SCOPED_TRACE(name);
        UnlhaLibrary link(name, nullptr);
        ExpectNothingCalled(link);
    }
}

// liborvikprobe.so loads but has no "Unlha": nothing may jump into it.
TEST(UnlhaLibraryTest, LibraryWithoutTheEntryPointIsLoadedButNeverCalled)
{
    ASSERT_FALSE(InMemory("liborvikprobe.so"));
    {
        UnlhaLibrary link("orvikprobe.dll", nullptr);
        EXPECT_TRUE(link.Loaded());
        EXPECT_FALSE(link.Callable());
        EXPECT_EQ(link.Run("l x"), ArchiverUnavailable);
        EXPECT_TRUE(InMemory("liborvikprobe.so"));
    }
    EXPECT_FALSE(InMemory("liborvikprobe.so")) << "unloaded with the object";
}

TEST(UnlhaLibraryTest, MovingHandsTheLibraryOverAndAssigningUnloadsTheOldOne)
{
    UnlhaLibrary first("orvikprobe.dll", nullptr);
    UnlhaLibrary second(std::move(first));
    EXPECT_FALSE(first.Loaded()); // NOLINT(bugprone-use-after-move): a moved-from link holds nothing
    EXPECT_TRUE(second.Loaded());
    second = UnlhaLibrary();
    EXPECT_FALSE(second.Loaded());
    EXPECT_FALSE(InMemory("liborvikprobe.so"));
}

TEST(UnlhaLibraryTest, RunsReachTheArchiverAndItsOutputComesBack)
{
    UnlhaLibrary link("unlha32.dll", nullptr);
    if (!link.Loaded())
        GTEST_SKIP() << "libunlha32.so is not built yet";
    ASSERT_TRUE(link.Callable());
    std::string output;
    const int32_t result = link.RunWithOutput("l \"C:\\orvik-no-such-folder\\none\"", output);
    EXPECT_NE(result, 0);
    EXPECT_NE(result, ArchiverUnavailable);
    EXPECT_NE(output.find("none"), std::string::npos) << "the reason names the archive: " << output;
    EXPECT_NE(link.Run("x"), 0) << "a bad command line";
}

// The library writes through its own copy of the platform code; the folder listings
// the caller holds for its operation learn of it all the same.
TEST(UnlhaLibraryTest, WhatARunWritesIsSeenWithinTheCallersOperation)
{
    UnlhaLibrary link("unlha32.dll", nullptr);
    if (!link.Callable())
        GTEST_SKIP() << "libunlha32.so is not built yet";
    testsupport::TempPrefix prefix;
    prefix.WriteFile("FS/pilots/A.mdl", "model");
    prefix.MakeFolder("garage");
    const platform::PathCacheScope operation;
    EXPECT_TRUE(platform::FindFiles("C:\\garage\\*.lzh").empty());
    ASSERT_EQ(link.Run(R"(a "C:\garage\A" "C:\FS\pilots\A.mdl")"), 0);
    const auto found = platform::FindFiles("C:\\GARAGE\\*.LZH");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().name, "A.lzh");

    // An add names its folder in another spelling; an extract writes elsewhere.
    prefix.WriteFile("FS/pilots/B.mdl", "model");
    EXPECT_EQ(platform::FindFiles("C:\\garage\\B.lzh").size(), 0u);
    ASSERT_EQ(link.Run(R"(a -m "c:\GARAGE\.\B" "C:\FS\pilots\B.mdl")"), 0);
    EXPECT_EQ(platform::FindFiles("C:\\garage\\B.lzh").size(), 1u);
    prefix.MakeFolder("out");
    EXPECT_TRUE(platform::FindFiles("C:\\out\\*.mdl").empty());
    ASSERT_EQ(link.Run(R"(e "C:\garage\B" "C:\out\" "*.mdl")"), 0);
    EXPECT_EQ(platform::FindFiles("C:\\out\\*.mdl").size(), 1u);
}

} // namespace
