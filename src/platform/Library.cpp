// SPDX-License-Identifier: GPL-2.0-or-later
#include "Library.h"

#include <cctype>
#include <dlfcn.h>
#include <link.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// "Unlha32.DLL" -> "libunlha32.so": our builds name their libraries in lower case.
std::string SharedObjectName(std::string_view windowsName)
{
    std::string base(windowsName);
    for (char& c : base)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".dll") == 0)
        base.resize(base.size() - 4);
    return "lib" + base + ".so";
}

fs::path ExecutableFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

} // namespace

LibraryHandle LoadLibrary(const char* windowsName)
{
    if (!windowsName || !*windowsName)
        return nullptr;
    const std::string name = SharedObjectName(windowsName);
    if (name.find('/') != std::string::npos)
        return nullptr;
    // The library beside the program is the one it was built with; when that file is
    // there but no library, the system's copy of the name is not tried instead.
    const fs::path local = ExecutableFolder() / name;
    struct stat st;
    if (!local.parent_path().empty() && stat(local.c_str(), &st) == 0)
        return dlopen(local.c_str(), RTLD_NOW | RTLD_LOCAL);
    return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(LibraryHandle library, const char* exportName)
{
    if (!library || !exportName)
        return nullptr;
    return dlsym(library, exportName);
}

std::string LibraryFile(LibraryHandle library)
{
    struct link_map* map = nullptr;
    if (!library || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
        return {};
    return map->l_name;
}

void FreeLibrary(LibraryHandle library)
{
    if (library)
        dlclose(library);
}

} // namespace platform
