// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileHeads.h"

#include "TempPrefix.h"
#include "platform/Errors.h"
#include "platform/FileSearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace platform;
using ::testing::HasSubstr;

namespace {

std::map<std::string, std::string> Heads(std::string_view pattern, std::size_t headBytes)
{
    std::map<std::string, std::string> seen;
    ReadFileHeads(pattern, headBytes, [&](const FoundFileHead& found) {
        EXPECT_TRUE(seen.emplace(std::string(found.name), std::string(found.head)).second) << found.name;
    });
    return seen;
}

std::vector<std::string> Keys(const std::map<std::string, std::string>& seen)
{
    std::vector<std::string> keys;
    for (const auto& [name, _] : seen)
        keys.push_back(name);
    return keys;
}

std::vector<std::string> SortedNames(const std::vector<FoundEntry>& entries)
{
    std::vector<std::string> names;
    for (const FoundEntry& e : entries)
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A name that open() refuses even for root, which these tests may run as: a socket.
void MakeSocket(const fs::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

std::size_t OpenDescriptors()
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class FileHeadsTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
};

// The same files as the file search, each with its head: cut at headBytes, whole when
// shorter, empty when empty; a link read as the file it leads to.
TEST_F(FileHeadsTest, FindsWhatTheFileSearchFindsWithEachHead)
{
    prefix.WriteFile("FSFW/Pilots/long.air", "0123456789ABCDEF");
    prefix.WriteFile("FSFW/Pilots/SHORT.AIR", "0123");
    prefix.WriteFile("FSFW/Pilots/exact.air", "0123456789");
    prefix.WriteFile("FSFW/Pilots/empty.air", "");
    prefix.WriteFile("FSFW/Pilots/\xe8\xa1\xa8.air", "sjis");
    prefix.WriteFile("FSFW/Pilots/.dot.air", "hidden");
    prefix.WriteFile("FSFW/Pilots/other.mdl", "model");
    prefix.MakeFolder("FSFW/Pilots/folder.air");
    fs::create_symlink("long.air", prefix.HostPath("FSFW/Pilots/link.air"));
    fs::create_directory_symlink("folder.air", prefix.HostPath("FSFW/Pilots/dirlink.air"));
    fs::permissions(prefix.HostPath("FSFW/Pilots/exact.air"), fs::perms::owner_write, fs::perm_options::remove);
    // Wine's DOS attributes: hidden, system, and read-only with archive.
    auto dos = [this](const char* name, const char* content, std::string_view bits) {
        const fs::path path = prefix.WriteFile(std::string("FSFW/Pilots/") + name, content);
        return ::setxattr(path.c_str(), "user.DOSATTRIB", bits.data(), bits.size(), 0) == 0;
    };
    const bool xattrs = dos("h.air", "hidden", "0x2");
    if (xattrs) {
        ASSERT_TRUE(dos("s.air", "system", "0x4"));
        ASSERT_TRUE(dos("a.air", "archive", "0x21"));
    }

    const auto seen = Heads("c:\\fsfw\\PILOTS\\*.AIR", 10);
    EXPECT_EQ(Keys(seen), SortedNames(FindFiles("C:\\FSFW\\Pilots\\*.air")));
    std::map<std::string, std::string> expected{
        {"long.air", "0123456789"}, {"SHORT.AIR", "0123"}, {"exact.air", "0123456789"},
        {"empty.air", ""},          {"\x95\x5c.air", "sjis"}, {"link.air", "0123456789"},
    };
    if (xattrs)
        expected.emplace("a.air", "archive"); // read-only and archive hide nothing
    EXPECT_EQ(seen, expected);
}

// Reading the heads for a list leaves the files' access times alone, even where the
// file system would update an access time older than the last change.
TEST_F(FileHeadsTest, TheAccessTimeStaysAsItWas)
{
    const fs::path path = prefix.WriteFile("FSFW/Pilots/cub.air", "Piper Cub");
    const timespec times[2] = {{1'000'000'000, 0}, {1'500'000'000, 0}}; // accessed 2001, changed 2017
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << std::strerror(errno);
    EXPECT_EQ(Heads("C:\\FSFW\\Pilots\\*.air", 90).size(), 1u);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_atim.tv_sec, times[0].tv_sec);
}

TEST_F(FileHeadsTest, MissingFoldersAndDrivesVisitNothing)
{
    for (const char* pattern : {"C:\\Missing\\*.air", "Q:\\*.air", "C:\\FSFW\\"}) {
        SCOPED_TRACE(pattern);
        EXPECT_TRUE(Heads(pattern, 90).empty());
    }
}

// A file that the search lists but that cannot be read ends the search, naming the file
// as the pattern spells its folder; what was visited before stays, and no descriptor is
// left open.
TEST_F(FileHeadsTest, AFileThatCannotBeReadEndsTheSearchNamingIt)
{
    const auto make = std::map<std::string, std::function<void(const fs::path&)>>{
        {"pipe.stn", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"socket.stn", [](const fs::path& p) { MakeSocket(p); }},
        {"broken.stn", [](const fs::path& p) { fs::create_symlink("nowhere.stn", p); }},
    };
    for (const auto& [name, maker] : make) {
        SCOPED_TRACE(name);
        const std::string folder = "FSFW/" + name.substr(0, name.find('.'));
        prefix.WriteFile(folder + "/a.stn", "Alpha");
        prefix.WriteFile(folder + "/b.stn", "Bravo");
        maker(prefix.HostPath(folder + "/" + name));
        const std::size_t descriptors = OpenDescriptors();
        int visited = 0;
        const std::string winFolder = "C:\\fsfw\\" + name.substr(0, name.find('.')) + "\\";
        try {
            ReadFileHeads(winFolder + "*.stn", 90, [&](const FoundFileHead&) { ++visited; });
            ADD_FAILURE() << "no error";
        } catch (const FileOpenError& error) {
            EXPECT_THAT(error.what(), HasSubstr(winFolder + name));
        }
        EXPECT_LE(visited, 2);
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

// What the caller throws ends the search and reaches the caller, the folder closed.
TEST_F(FileHeadsTest, TheCallersErrorEndsTheSearch)
{
    prefix.WriteFile("FSFW/Pilots/a.stn", "Alpha");
    prefix.WriteFile("FSFW/Pilots/b.stn", "Bravo");
    const std::size_t descriptors = OpenDescriptors();
    int visited = 0;
    EXPECT_THROW(ReadFileHeads("C:\\FSFW\\Pilots\\*.stn", 90,
                               [&](const FoundFileHead&) {
                                   ++visited;
                                   throw std::runtime_error("stop");
                               }),
                 std::runtime_error);
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

} // namespace
