// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileAttributes.h"

#include "AsciiText.h"
#include "WinPath.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// The extended attribute that Wine writes and Samba reads; its value begins with "0x" and hex
// bits.
const char kDosAttrib[] = "user.DOSATTRIB";
// Only these bits are taken from the attribute or cleared from it; any other bits it holds are
// left as they were.
constexpr uint32_t kDosBits = AttrReadOnly | AttrHidden | AttrSystem | AttrArchive;

// "." and ".." are not hidden; ".profile" is.
bool IsDotName(std::string_view name)
{
    return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

// Wine writes "0x" and the bits in hex; Samba puts the same text first and more after it.
std::optional<uint32_t> ParseDosBits(const char* text, ssize_t length)
{
    // A failed getxattr returns -1 and gives nothing here. At most eight digits are read, stopping
    // at the first non-hex byte, so "0x22;..." gives 0x22 and "0xZ" gives 0.
    if (length < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;
    uint32_t bits = 0;
    for (ssize_t i = 2; i < length && i < 10; ++i) {
        const int digit = detail::HexDigitValue(text[i]);
        if (digit < 0)
            break;
        bits = bits << 4 | static_cast<uint32_t>(digit);
    }
    return bits;
}

std::optional<uint32_t> ReadDosBits(const char* hostPath)
{
    char buffer[256];
    // The buffer is not null-terminated; the length returned bounds the parse. A value too long
    // for the buffer makes getxattr fail, and the result is nothing.
    return ParseDosBits(buffer, getxattr(hostPath, kDosAttrib, buffer, sizeof buffer));
}

uint32_t Attributes(const struct stat& st, std::string_view name, std::optional<uint32_t> dos, uint64_t* size)
{
    if (size)
        *size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    // Wine gives every file the archive bit, as Windows does for a new file.
    uint32_t attributes = S_ISDIR(st.st_mode) ? AttrDirectory : AttrArchive;
    // Only the owner's write bit counts; group or other permissions do not matter.
    if (!(st.st_mode & S_IWUSR))
        attributes |= AttrReadOnly;
    if (IsDotName(name))
        attributes |= AttrHidden;
    if (dos)
        attributes |= *dos & kDosBits;
    return attributes;
}

} // namespace

std::optional<uint32_t> ReadDosAttributes(const fs::path& hostPath)
{
    return ReadDosBits(hostPath.c_str());
}

std::optional<uint32_t> ReadDosAttributes(int descriptor)
{
    char buffer[256];
    return ParseDosBits(buffer, fgetxattr(descriptor, kDosAttrib, buffer, sizeof buffer));
}

uint32_t AttributesFromStat(const struct stat& st, std::string_view name, const char* hostPath, uint64_t* size)
{
    return Attributes(st, name, ReadDosBits(hostPath), size);
}


std::optional<uint32_t> HostFileAttributes(const fs::path& hostPath, uint64_t* size)
{
    struct stat st;
    // stat follows a link; lstat is tried only when that fails, as for a dangling link, whose own
    // mode is then used.
    if (stat(hostPath.c_str(), &st) != 0 && lstat(hostPath.c_str(), &st) != 0)
        return std::nullopt;
    return AttributesFromStat(st, hostPath.lexically_normal().filename().native(), hostPath.c_str(), size);
}

std::optional<uint32_t> GetFileAttributes(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    if (!path)
        return std::nullopt;
    return HostFileAttributes(*path);
}

bool SetFileAttributesNormal(std::string_view winPath)
{
    auto path = ResolvePath(winPath);
    struct stat st;
    if (!path || stat(path->c_str(), &st) != 0)
        return false;
    // Adds only the owner's write bit and keeps the other permission bits.
    if (!(st.st_mode & S_IWUSR) && chmod(path->c_str(), (st.st_mode & 07777) | S_IWUSR) != 0)
        return false;
    auto dos = ReadDosAttributes(*path);
    // No attribute, or none of the four bits set: nothing more to clear.
    if (!dos || !(*dos & kDosBits))
        return true;
    // For example 0x30 leaves 0x10, written back as "0x10"; 0x27 leaves 0, and the attribute is
    // removed.
    const uint32_t rest = *dos & ~kDosBits;
    // ENODATA means the attribute is already gone, which counts as success.
    if (rest == 0)
        return removexattr(path->c_str(), kDosAttrib) == 0 || errno == ENODATA;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "0x%x", rest);
    return setxattr(path->c_str(), kDosAttrib, text, static_cast<size_t>(length), 0) == 0;
}

} // namespace platform
