// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Registry.h"

#include "platform/Errors.h"
#include "TempPrefix.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace platform;
using ::testing::HasSubstr;

namespace {

// The key the program's own settings are kept under; the tests open it against File() directly to
// read back what was written.
const char kKey[] = "HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN";

class RegistryTest : public ::testing::Test {
protected:
    // The path is worked out on each call, so changing the environment, as the first test does,
    // moves it.
    fs::path File() const { return RegistryKey::SettingsFile(); }

    // Lays down raw text as the settings file, making its folder first, before a RegistryKey reads
    // it.
    void Write(const std::string& text) const
    {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }

    // The whole file as bytes, so the written text can be compared exactly.
    std::string Read() const
    {
        std::ifstream in(File(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testsupport::TempPrefix prefix;
};

TEST_F(RegistryTest, SettingsLiveInTheConfigurationFolder)
{
    EXPECT_EQ(File(), prefix.ConfigHome() / "MIRELTA" / "TALVEN.reg");
    unsetenv("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME unset the file is under .config in the prefix's root.
    EXPECT_EQ(File(), prefix.Root() / ".config" / "MIRELTA" / "TALVEN.reg");
}

TEST_F(RegistryTest, WritesTheRegeditFormatAndReadsItBack)
{
    RegistryKey key = RegistryKey::OpenSettingsKey();
    // Opening the key makes nothing; the folder only appears with the first write.
    EXPECT_FALSE(fs::exists(File().parent_path())); // nothing is made before a write
    key.WriteString("FSFWPath", "C:\\FSFW");
    // 120 is hex 78; the later "windowtop" in WriteValues matches this name in any case, so its
    // 0x79 (121) replaces it in place and the spelling WindowTop is kept, as the expected text
    // shows.
    key.WriteInteger("WindowTop", 120);
    // -40 is written as its 32-bit two's complement, ffffffd8.
    key.WriteInteger("WindowLeft", -40);
    key.WriteString("Title", "say \"\x95\x5c\"\\");   // a trail byte "\" and escapes
    // CR, LF and a zero byte go out as hex(1) bytes: 61,0d,0a,62,00,63 and a closing 00.
    key.WriteString("Lines", std::string("a\r\nb\0c", 6)); // no line of its own can hold it
    key.WriteValues({{"Blob", RegValue{RegBinary, std::string("\x01\xff", 2)}},
                     {"Expand", RegValue{RegExpandSz, "%WINDIR%"}},
                     {"windowtop", RegValue{RegDword, std::string("\x79\0\0\0", 4)}}});
    // The 0x5c after 0x95 is doubled like any other backslash and reads back as one; the
    // expandable string goes out as hex(2) with a closing zero.
    EXPECT_EQ(Read(), "REGEDIT4\n"
                      "\n"
                      "[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\n"
                      "\"FSFWPath\"=\"C:\\\\FSFW\"\n"
                      "\"WindowTop\"=dword:00000079\n"
                      "\"WindowLeft\"=dword:ffffffd8\n"
                      "\"Title\"=\"say \\\"\x95\\\\\\\"\\\\\"\n"
                      "\"Lines\"=hex(1):61,0d,0a,62,00,63,00\n"
                      "\"Blob\"=hex:01,ff\n"
                      "\"Expand\"=hex(2):25,57,49,4e,44,49,52,25,00\n");

    const RegistryKey again(File(), kKey);
    EXPECT_EQ(again.ReadString("fsfwpath"), "C:\\FSFW");
    EXPECT_EQ(again.ReadInteger("WindowTop"), 121);
    EXPECT_EQ(again.ReadInteger("WindowLeft"), -40);
    EXPECT_EQ(again.ReadString("Title"), "say \"\x95\x5c\"\\");
    // ReadString stops at the first zero byte, so the "c" after it is dropped.
    EXPECT_EQ(again.ReadString("Lines"), "a\r\nb"); // a string ends at its zero byte
    EXPECT_EQ(again.ReadString("Expand"), "%WINDIR%");
    // A missing string reads as empty, while a missing integer throws.
    EXPECT_EQ(again.ReadString("Missing"), "");
    EXPECT_TRUE(again.ValueExists("Blob"));
    EXPECT_FALSE(again.ValueExists("Missing"));
    EXPECT_THROW(again.ReadString("Blob"), RegistryError);
    EXPECT_THROW(again.ReadString("WindowTop"), RegistryError);
    EXPECT_THROW(again.ReadInteger("FSFWPath"), RegistryError);
    EXPECT_THROW(again.ReadInteger("Missing"), RegistryError);
}

TEST_F(RegistryTest, KeepsWhatItDoesNotKnow)
{
    Write("REGEDIT4\r\n\r\n"
          "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
          "\"WindowTop\"=dword:00000001\r\n"
          "\"Long\"=hex:01,02,\\\r\n"
          "  03,04\r\n"
          "\r\n"
          "[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\r\n"
          "\"Zeta\"=hex(3):01,02\r\n"
          "\"WindowTop\"=dword:00000002\r\n"
          "\"Wrapped\"=hex(7):41,00,\\\r\n"
          "  00,00\r\n"
          "@=\"default\"\r\n");
    // A write keeps other sections and unknown values; a changed value stays where it was and a
    // new one goes to the end of its section.
    RegistryKey key(File(), kKey);
    EXPECT_EQ(key.ReadInteger("WindowTop"), 2);
    key.WriteInteger("WindowTop", 3);
    key.WriteInteger("WindowLeft", 4);
    // Line ends become LF, wrapped hex is joined onto one line, hex(3) is written as plain hex,
    // REG_BINARY being type 3, and "@" becomes "".
    EXPECT_EQ(Read(), "REGEDIT4\n"
                      "\n"
                      "[HKEY_CURRENT_USER\\Software\\Other]\n"
                      "\"WindowTop\"=dword:00000001\n"
                      "\"Long\"=hex:01,02,03,04\n"
                      "\n"
                      "[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\n"
                      "\"Zeta\"=hex:01,02\n"
                      "\"WindowTop\"=dword:00000003\n"
                      "\"Wrapped\"=hex(7):41,00,00,00\n"
                      "\"\"=\"default\"\n"
                      "\"WindowLeft\"=dword:00000004\n");
}

TEST_F(RegistryTest, DamagedValuesCountAsMissing)
{
    const std::string head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\n";
    // 3 << 20 is 3,145,728 bytes: a value before this much text is found, one after it or after a
    // hex value this long counts as missing.
    const std::string huge(3 << 20, 'A');
    const struct {
        std::string text;
        std::optional<int32_t> top; // nothing: the read is the registry error
    } cases[] = {
        {head + "\"WindowTop\"=dword:00000078\n", 120},
        {head + "\"WindowTop\"=dword:00000078", 120},            // no final line break
        {head + "\"WindowTop\"=dword:0000007", std::nullopt},     // cut short
        {head + "\"WindowTop\"=dword:0000007g\n", std::nullopt},
        {head + "\"WindowTop\"=dword:000000780\n", std::nullopt},
        {head + "\"WindowTop\"=\"120\"\n", std::nullopt},          // a string where an integer belongs
        {head + "\"WindowTop\"=hex:78,00,00,00\n", std::nullopt},  // REG_BINARY
        {head + "\"WindowTop\"=hex(4):78,00,00,00,00\n", std::nullopt}, // five bytes
        {head + "\"WindowTop\"=hex(4):78,00,00,00\n", 120},
        {head + "\"WindowTop=dword:00000078\n", std::nullopt},
        {head + "\"WindowTop\"=hex(4):78,00,00,\\\n", std::nullopt}, // continuation cut off
        {head + "\"WindowTop\"dword:00000078\n", std::nullopt},
        {"REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"WindowTop\"=dword:00000078\n", std::nullopt},
        {"\"WindowTop\"=dword:00000078\n", std::nullopt},        // no key at all
        {std::string("\0\xff\x81[\n\"\\", 7), std::nullopt},
        {head + "\"WindowTop\"=dword:00000078\n" + huge, 120},
        {head + huge + "\n\"WindowTop\"=dword:00000078\n", std::nullopt}, // beyond what is read
        {head + "\"X\"=hex:" + huge + "\n\"WindowTop\"=dword:00000078\n", std::nullopt},
    };
    // Each case replaces the file, and a new key reads it afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        Write(c.text);
        const RegistryKey key(File(), kKey);
        if (c.top)
            EXPECT_EQ(key.ReadInteger("WindowTop"), *c.top);
        else
            EXPECT_THROW(key.ReadInteger("WindowTop"), RegistryError);
    }
}

TEST_F(RegistryTest, SettingsFileThatIsNoFileReadsAsEmpty)
{
    fs::create_directories(File().parent_path());
    // A FIFO stands where the file belongs; the key must read it as empty instead of waiting for a
    // writer.
    ASSERT_EQ(mkfifo(File().c_str(), 0644), 0); // opening it for reading would wait for a writer
    const RegistryKey key = RegistryKey::OpenSettingsKey();
    EXPECT_FALSE(key.ValueExists("WindowTop"));
    EXPECT_THROW(key.ReadInteger("WindowTop"), RegistryError);
}

TEST_F(RegistryTest, FailedWriteLeavesTheFile)
{
    const std::string before = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\n\"WindowTop\"=dword:00000001\n";
    Write(before);
    RegistryKey key(File(), kKey);
    {
        // The disk fills up half-way through the new file.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // With SIGXFSZ ignored, writing past the limit fails with an error instead of killing the
        // process.
        auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        // The new file may grow only 10 bytes past the old one's size, less than the two values
        // need.
        limit.rlim_cur = before.size() + 10;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        try {
            key.WriteValues({{"FSFWPath", RegValue{RegSz, "C:\\FSFW"}}, {"WindowTop", RegValue{RegDword, std::string(4, '\0')}}});
            ADD_FAILURE() << "no error";
        } catch (const RegistryError& e) {
            // The error names the settings file.
            EXPECT_THAT(e.what(), HasSubstr(File().string()));
        }
        // The old limit and handler come back before the checks.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(Read(), before);
    EXPECT_FALSE(key.ValueExists("FSFWPath"));
    EXPECT_EQ(key.ReadInteger("WindowTop"), 1);
    // The file, the key's values and the folder are all as before: the folder holds just the
    // settings file, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), fs::directory_iterator()), 1);

    // A settings folder that cannot be made.
    std::ofstream(prefix.Root() / "plain") << "x";
    // The parent of this path is a plain file, so its folder cannot be made and the write throws.
    RegistryKey blocked(prefix.Root() / "plain" / "MIRELTA" / "TALVEN.reg", kKey);
    EXPECT_THROW(blocked.WriteInteger("WindowTop", 1), RegistryError);
}

} // namespace
