// SPDX-License-Identifier: GPL-2.0-or-later
// Archives exchanged with the LHA tools users have: jlha-utils's jlha, lhasa and 7-Zip.
// Ours must list, test and unpack byte for byte with each of them; theirs (every method
// and header level jlha writes) must unpack byte for byte with us. A test whose tool is
// missing is skipped; the CI installs them all.

#include "TempPrefix.h"
#include "TestData.h"

#include "unlha32/Unlha.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool HaveTool(const char* name)
{
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command in a folder; returns its exit status and standard output.
std::pair<int, std::string> Shell(const fs::path& folder, const std::string& command)
{
    const std::string line = "cd '" + folder.string() + "' && " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string ReadHost(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Call(const std::string& commandLine)
{
    std::vector<char> output(4096);
    const int code = Unlha(nullptr, commandLine.c_str(), output.data(), static_cast<uint32_t>(output.size()));
    if (code != 0)
        ADD_FAILURE() << commandLine << ": " << output.data();
    return code;
}

class Interop : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace unlha_test;
        files_ = {
            {"EMPTY.DAT", ""},
            {"ONE.DAT", "1"},
            {"B757.MDL", ModelLike(200000, 41)},       // larger than 64 KiB
            {"RANDOM.BIN", RandomBytes(70000, 42)},    // does not shrink
            {"RUNS.0AF", std::string(100000, '\0') + std::string(80000, 'A') + TextureLike(128, 43)},
            {"README.TXT", TextLike(30000, 44)},
            // 222 bytes: a level-2 header of 256 bytes unless we take care.
            {std::string(218, 'P') + ".DAT", "long name"},
        };
        for (const auto& [name, content] : files_)
            prefix_.WriteFile("src/" + name, content);
        prefix_.MakeFolder("g");
    }

    // Every sample file is in `folder`, byte for byte (the long name only where a
    // level-0 header did not have to hold it).
    void ExpectUnpacked(const fs::path& folder, const std::string& who, bool longName = true)
    {
        for (const auto& [name, content] : files_) {
            if (!longName && name.size() > 200)
                continue;
            ASSERT_TRUE(fs::exists(folder / name)) << who << " did not unpack " << name;
            EXPECT_TRUE(ReadHost(folder / name) == content) << who << " unpacked " << name << " wrong";
        }
    }

    std::vector<std::pair<std::string, std::string>> files_;
    testsupport::TempPrefix prefix_;
};

} // namespace

TEST_F(Interop, OurArchivesListTestAndUnpackWithEveryTool)
{
    ASSERT_EQ(Call(R"(a -m "C:\g\ours" "C:\src\*.*")"), 0);
    const fs::path archive = prefix_.HostPath("g/ours.lzh");
    const struct {
        const char* tool;
        std::string test;
        std::string list;
        std::string unpack;
    } tools[] = {
        {"jlha", "jlha t ", "jlha l ", "jlha x "},
        {"lhasa", "lhasa t ", "lhasa l ", "lhasa xf "},
        {"7z", "7z t ", "7z l ", "7z x -y "},
    };
    bool ran = false;
    for (const auto& t : tools) {
        if (!HaveTool(t.tool))
            continue;
        ran = true;
        SCOPED_TRACE(t.tool);
        const fs::path out = prefix_.MakeFolder(std::string("out-") + t.tool);
        const auto [testStatus, testOut] = Shell(out, t.test + "'" + archive.string() + "'");
        EXPECT_EQ(testStatus, 0) << testOut;
        const auto [listStatus, listing] = Shell(out, t.list + "'" + archive.string() + "'");
        EXPECT_EQ(listStatus, 0) << listing;
        for (const auto& [name, content] : files_)
            EXPECT_NE(listing.find(name), std::string::npos) << name << " not listed:\n" << listing;
        const auto [unpackStatus, unpackOut] = Shell(out, t.unpack + "'" + archive.string() + "'");
        EXPECT_EQ(unpackStatus, 0) << unpackOut;
        ExpectUnpacked(out, t.tool);
    }
    if (!ran)
        GTEST_SKIP() << "none of jlha, lhasa and 7z is installed";
}

TEST_F(Interop, JlhaArchivesOfEveryMethodAndLevelUnpackWithUs)
{
    if (!HaveTool("jlha"))
        GTEST_SKIP() << "jlha (jlha-utils) is not installed";
    std::string names;
    for (const auto& [name, content] : files_)
        if (name.size() <= 200) // more than a level-0 header holds
            names += " " + name;
    for (int method : {5, 6, 7}) {
        for (int level : {0, 1, 2}) {
            const std::string tag = "lh" + std::to_string(method) + "h" + std::to_string(level);
            SCOPED_TRACE(tag);
            const fs::path archive = prefix_.HostPath("g/" + tag + ".lzh");
            const auto [status, out] = Shell(prefix_.HostPath("src"), "jlha a" + std::to_string(level) + "o" +
                                                                          std::to_string(method) + "q '" +
                                                                          archive.string() + "'" + names);
            ASSERT_EQ(status, 0) << out;
            const std::string bytes = ReadHost(archive);
            ASSERT_GT(bytes.size(), 21u);
            EXPECT_EQ(bytes[20], static_cast<char>(level)) << "jlha wrote another header level";

            std::vector<char> listing(8192);
            ASSERT_EQ(Unlha(nullptr, ("l \"C:\\g\\" + tag + "\"").c_str(), listing.data(), 8192), 0);
            EXPECT_NE(std::string(listing.data()).find("-lh" + std::to_string(method) + "-"), std::string::npos)
                << listing.data();
            EXPECT_EQ(Call("t \"C:\\g\\" + tag + "\""), 0);
            prefix_.MakeFolder("x/" + tag);
            EXPECT_EQ(Call("e \"C:\\g\\" + tag + "\" \"C:\\x\\" + tag + "\\\""), 0);
            ExpectUnpacked(prefix_.HostPath("x/" + tag), "unlha32", false);
        }
    }
}
