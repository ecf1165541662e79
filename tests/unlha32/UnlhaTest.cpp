// SPDX-License-Identifier: GPL-2.0-or-later
// The entry point of libunlha32.so, called as the program calls it, in a throw-away
// Wine-style prefix.

#include "LzhBuilder.h"
#include "TempPrefix.h"
#include "TestData.h"

#include "unlha32/CommandLine.h"
#include "unlha32/Unlha.h"
#include "unlha32/UnlhaError.h"

#include "platform/Library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace unlha_test;

namespace {

// The result of one library call: its return code and the text it left in the output buffer, up to
// the first zero byte.
struct Outcome {
    int code;
    std::string output;
};

Outcome Call(const std::string& commandLine)
{
    // The buffer starts filled with a non-zero byte, so an empty or short result string can only
    // come from a terminator the library wrote itself.
    std::vector<char> output(64 * 1024, '\x7F');
    const int code = Unlha(nullptr, commandLine.c_str(), output.data(), static_cast<uint32_t>(output.size()));
    return {code, output.data()};
}

// Goes through system_clock because file_clock's epoch need not be the Unix one; 1600000000
// becomes that many seconds after 1970 in file-clock terms.
void SetTime(const fs::path& path, int64_t unixTime)
{
    fs::last_write_time(path, std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(std::chrono::seconds(unixTime))));
}

// The inverse of SetTime, cut to whole seconds, so a file set to 1600000000 reads back as
// 1600000000.
int64_t TimeOf(const fs::path& path)
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::file_clock::to_sys(fs::last_write_time(path)).time_since_epoch())
        .count();
}

// Each test gets a fresh prefix. Windows-style paths such as "C:\g\x" in command lines land under
// its drive_c folder, as the added paths in HostileNamesNeverLeaveTheDestination show.
class UnlhaTest : public ::testing::Test {
protected:
    // Everything in the prefix, for "nothing else was touched" checks.
    std::vector<std::string> Tree() const
    {
        // Paths are kept relative to the root and sorted, so two snapshots compare with == and can
        // go straight into std::set_difference, which needs sorted input.
        std::vector<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(prefix.Root()))
            all.push_back(fs::relative(e.path(), prefix.Root()).string());
        std::sort(all.begin(), all.end());
        return all;
    }

    // Any file in the tree whose name begins ".orvik-" counts as a leftover temporary. Both
    // successful and failed calls are expected to leave none.
    bool LeftoverTemporaries() const
    {
        for (const auto& e : fs::recursive_directory_iterator(prefix.Root()))
            if (e.path().filename().string().rfind(".orvik-", 0) == 0)
                return true;
        return false;
    }

    testsupport::TempPrefix prefix;
};

// Seeded sample data, the same on every run. The listing check relies on kModel being exactly
// 120000 bytes.
const std::string kModel = ModelLike(120000, 21);
const std::string kTexture0 = TextureLike(256, 22);
// Random bytes do not shrink, so this member is kept under -lh0- with original and packed sizes
// both 3000.
const std::string kTexture1 = RandomBytes(3000, 23); // does not shrink: stored

} // namespace

// The cases go straight to ParseCommandLine. The command letter is lowercased ("E" gives 'e').
// ".lzh" is added unless the archive already ends so in any case ("b.757" gains it, "x.LZH"
// stays). Quotes may open mid-argument and are dropped ("x\"y z\"" gives "xy z"). An empty quoted
// argument survives as "".
TEST(CommandLine, SplitsQuotedArgumentsAndNamesTheArchive)
{
    const struct {
        const char* text;
        char command;
        std::vector<std::string> options;
        std::string archive;
        std::vector<std::string> arguments;
    } cases[] = {
        {R"(a -m "C:\garage\B757" "C:\FS\pilots\B757.mdl" "C:\FS\texture\B757.?af")", 'a', {"-m"}, R"(C:\garage\B757.lzh)",
         {R"(C:\FS\pilots\B757.mdl)", R"(C:\FS\texture\B757.?af)"}},
        {R"(E -MGM "x.LZH" "C:\t\" "*.?af")", 'e', {"-MGM"}, "x.LZH", {R"(C:\t\)", "*.?af"}},
        {R"(l "C:\garage\b.757")", 'l', {}, R"(C:\garage\b.757.lzh)", {}},
        {R"(t "C:\my garage\a b"   pat)", 't', {}, R"(C:\my garage\a b.lzh)", {"pat"}},
        {"l C:\\g\\x\"y z\"", 'l', {}, "C:\\g\\xy z.lzh", {}},
        {"a -gm -m0 -m1 a.lzh \"\"", 'a', {"-gm", "-m0", "-m1"}, "a.lzh", {""}},
    };
    for (const auto& c : cases) {
        const unlha::CommandLine line = unlha::ParseCommandLine(c.text);
        EXPECT_EQ(line.command, c.command) << c.text;
        EXPECT_EQ(line.options, c.options) << c.text;
        EXPECT_EQ(line.archive, c.archive) << c.text;
        EXPECT_EQ(line.arguments, c.arguments) << c.text;
    }
    // These go through the entry point, which must answer UnlhaBadCommandLine for empty or blank
    // text, an unknown command letter, no archive, options only, an unknown option, an unclosed
    // quote, an empty archive name and an archive name ending in a backslash.
    for (const char* bad : {"", "   ", "x a.lzh", "a", "a -m", "a -q arch", "a \"unclosed", "a \"\"", "e \"C:\\garage\\\""}) {
        EXPECT_EQ(Call(bad).code, UnlhaBadCommandLine) << bad;
    }
    // A null command line with a null buffer must be refused, not dereferenced.
    EXPECT_EQ(Unlha(nullptr, nullptr, nullptr, 0), UnlhaBadCommandLine);
}

TEST_F(UnlhaTest, OutputIsWrittenOnlyWhenAskedAndCutToSize)
{
    prefix.WriteFile("g/A.MDL", "abc");
    ASSERT_EQ(Call(R"(a "C:\g\x" "C:\g\A.MDL")").code, UnlhaOk);
    // A null buffer is skipped even when a non-zero size is given.
    EXPECT_EQ(Unlha(nullptr, R"(l "C:\g\x")", nullptr, 100), UnlhaOk);
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // Size 0 writes nothing, not even a terminator, so the '#' stays.
    EXPECT_EQ(Unlha(nullptr, R"(l "C:\g\x")", buffer, 0), UnlhaOk);
    EXPECT_EQ(buffer[0], '#');
    // With 8 bytes, 7 characters of the listing plus a zero are written, and byte 8 is left alone.
    EXPECT_EQ(Unlha(nullptr, R"(l "C:\g\x")", buffer, 8), UnlhaOk);
    EXPECT_EQ(std::string(buffer), "Name / ");
    EXPECT_EQ(buffer[8], '#');
    // A failure explains itself in the buffer too.
    EXPECT_EQ(Unlha(nullptr, R"(l "C:\g\none")", buffer, sizeof buffer), UnlhaArchiveMissing);
    EXPECT_EQ(std::string(buffer).substr(0, 6), "C:\\g\\n");
}

TEST_F(UnlhaTest, PacksAndUnpacksAnAircraftAsTheProgramDoes)
{
    const fs::path model = prefix.WriteFile("FS/pilots/B757.mdl", kModel);
    const fs::path tex0 = prefix.WriteFile("FS/texture/B757.0af", kTexture0);
    const fs::path tex1 = prefix.WriteFile("FS/texture/B757.1AF", kTexture1);
    prefix.WriteFile("FS/texture/A320.0af", "another aircraft");
    prefix.WriteFile("FS/texture/.B757.2af", "hidden: never packed");
    prefix.MakeFolder("garage");
    // Each packed file gets a fixed time stamp so that extraction can be checked to restore it.
    for (const fs::path& p : {model, tex0, tex1})
        SetTime(p, 1600000000);

    // "?" stands for one character and matches regardless of case: B757.0af and B757.1AF go in,
    // A320.0af does not.
    ASSERT_EQ(Call(R"(a -m "C:\garage\B757" "C:\FS\pilots\B757.mdl" "C:\FS\texture\B757.?af")").code, UnlhaOk);
    ASSERT_TRUE(prefix.Exists("garage/B757.lzh"));
    const Outcome listing = Call(R"(l "C:\garage\B757")");
    ASSERT_EQ(listing.code, UnlhaOk);
    // A listing line gives the name followed by the original size. The archive was named here
    // without ".lzh".
    EXPECT_NE(listing.output.find("B757.mdl 120000 "), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("B757.1AF 3000 3000 -lh0- "), std::string::npos) << listing.output;
    EXPECT_EQ(listing.output.find("A320"), std::string::npos);
    EXPECT_EQ(listing.output.find(".B757.2af"), std::string::npos);
    EXPECT_NE(listing.output.find("3 member(s)"), std::string::npos);
    // The extension is already present here, so no second one may be added.
    EXPECT_EQ(Call(R"(t "C:\garage\B757.lzh")").code, UnlhaOk);

    // The originals are removed, so extraction has to recreate them.
    for (const fs::path& p : {model, tex0, tex1})
        fs::remove(p);
    // After the archive come pairs of destination folder and pattern. Each member is written only
    // into the folder paired with a pattern it matches, as the two Exists checks below confirm.
    ASSERT_EQ(Call(R"(e -mgm "C:\garage\B757" "C:\FS\texture\" "*.?af" "C:\FS\pilots\" "*.mdl")").code, UnlhaOk);
    EXPECT_EQ(prefix.ReadFile("FS/pilots/B757.mdl"), kModel);
    EXPECT_EQ(prefix.ReadFile("FS/texture/B757.0af"), kTexture0);
    EXPECT_EQ(prefix.ReadFile("FS/texture/B757.1AF"), kTexture1);
    EXPECT_FALSE(prefix.Exists("FS/pilots/B757.0af")); // each member only where its pattern sends it
    EXPECT_FALSE(prefix.Exists("FS/texture/B757.mdl"));
    // Time stamps come back from the archive, not from the moment of extraction.
    EXPECT_EQ(TimeOf(model), 1600000000);
    EXPECT_EQ(TimeOf(tex1), 1600000000);
    EXPECT_FALSE(LeftoverTemporaries());
}

TEST_F(UnlhaTest, AddFailsOnlyWhenNothingAtAllMatches)
{
    prefix.WriteFile("FS/pilots/C172.mdl", kModel);
    prefix.MakeFolder("FS/texture");
    prefix.MakeFolder("garage");
    // A model without textures must still sleep.
    EXPECT_EQ(Call(R"(a -m "C:\garage\C172" "C:\FS\pilots\C172.mdl" "C:\FS\texture\C172.?af")").code, UnlhaOk);
    const auto before = Tree();
    // Neither the model nor any texture exists, so nothing matches.
    EXPECT_EQ(Call(R"(a -m "C:\garage\NONE" "C:\FS\pilots\NONE.mdl" "C:\FS\texture\NONE.?af")").code, UnlhaNoFileMatched);
    // A folder that does not exist counts as no match, not as a path error.
    EXPECT_EQ(Call(R"(a -m "C:\garage\NONE" "C:\nowhere\*.*")").code, UnlhaNoFileMatched);
    // Failed adds create no archive and touch nothing else.
    EXPECT_EQ(Tree(), before);
}

TEST_F(UnlhaTest, AddReplacesMembersOfTheSameNameAndKeepsTheOthers)
{
    prefix.WriteFile("src/A.MDL", "first model, first version");
    prefix.WriteFile("src/B.0AF", std::string(5000, 'b'));
    // The archive's folder is not created on demand; the add fails with a write error.
    EXPECT_EQ(Call(R"(a "C:\g\x" "C:\src\*.*")").code, UnlhaWriteError); // no folder for the archive
    prefix.MakeFolder("g");
    ASSERT_EQ(Call(R"(a "C:\g\x" "C:\src\*.*")").code, UnlhaOk);
    prefix.WriteFile("new/a.mdl", "second version");
    // A member of the same name in another case replaces the old one, and the listing then shows
    // the new spelling.
    ASSERT_EQ(Call(R"(a "C:\g\x" "C:\new\a.mdl")").code, UnlhaOk);
    const Outcome listing = Call(R"(l "C:\g\x")");
    EXPECT_EQ(listing.output.find("A.MDL"), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("a.mdl"), std::string::npos);
    EXPECT_NE(listing.output.find("B.0AF"), std::string::npos);
    EXPECT_NE(listing.output.find("2 member(s)"), std::string::npos);
    ASSERT_EQ(Call(R"(e "C:\g\x" "C:\out\")").code, UnlhaWriteError); // no such folder
    prefix.MakeFolder("out");
    // With no pattern after the folder, every member is extracted.
    ASSERT_EQ(Call(R"(e "C:\g\x" "C:\out\")").code, UnlhaOk);
    EXPECT_EQ(prefix.ReadFile("out/a.mdl"), "second version");
    EXPECT_EQ(prefix.ReadFile("out/B.0AF"), std::string(5000, 'b'));
}

TEST_F(UnlhaTest, AddNeverDamagesWhatIsThere)
{
    prefix.WriteFile("x/A.MDL", "one");
    prefix.WriteFile("y/a.mdl", "another file of the same name");
    prefix.WriteFile("g/notes.lzh", "my notes, no archive");
    // kept.lzh is the baseline, compared byte for byte after the refused calls below.
    ASSERT_EQ(Call(R"(a "C:\g\kept" "C:\x\A.MDL")").code, UnlhaOk);
    const std::string kept = prefix.ReadFile("g/kept.lzh");

    // Both would be stored as one member and the caller deletes both after success.
    EXPECT_EQ(Call(R"(a "C:\g\kept" "C:\x\A.MDL" "C:\y\a.mdl")").code, UnlhaNameClash);
    // An existing file that is not an archive is neither overwritten nor appended to. A folder
    // named like the archive is refused the same way.
    EXPECT_EQ(Call(R"(a "C:\g\notes" "C:\x\A.MDL")").code, UnlhaNotAnArchive);
    prefix.MakeFolder("g/folder.lzh");
    EXPECT_EQ(Call(R"(a "C:\g\folder" "C:\x\A.MDL")").code, UnlhaNotAnArchive);
    // A pipe among the files would block the read: refused, not waited for.
    ASSERT_EQ(mkfifo(prefix.HostPath("x/PIPE.0AF").c_str(), 0600), 0);
    // The read error on the pipe aborts the whole add, and kept.lzh is left as it was.
    EXPECT_EQ(Call(R"(a "C:\g\kept" "C:\x\*.*")").code, UnlhaReadError);
    fs::remove(prefix.HostPath("x/PIPE.0AF"));
    EXPECT_EQ(prefix.ReadFile("g/kept.lzh"), kept);
    EXPECT_EQ(prefix.ReadFile("g/notes.lzh"), "my notes, no archive");
    // The same file twice, and the archive itself in "*.*", are no clash.
    EXPECT_EQ(Call(R"(a "C:\x\self" "C:\x\*.*" "C:\x\A.MDL")").code, UnlhaOk);
    // One member: A.MDL named twice counts once.
    EXPECT_NE(Call(R"(l "C:\x\self")").output.find("1 member(s)"), std::string::npos);
    // On the second run self.lzh exists inside C:\x and matches "*.*", yet it is not added to
    // itself.
    EXPECT_EQ(Call(R"(a "C:\x\self" "C:\x\*.*")").code, UnlhaOk);
    EXPECT_NE(Call(R"(l "C:\x\self")").output.find("1 member(s)"), std::string::npos);
    EXPECT_FALSE(LeftoverTemporaries());
}

TEST_F(UnlhaTest, ExtractIsAllOrNothing)
{
    RawMember bad = Stored(2, "BAD.MDL", "damaged data");
    // Flipping bits of the stored CRC makes this member fail its check.
    bad.crc ^= 0x5555;
    // The trailing zero byte ends the member list.
    prefix.WriteFile("g/broken.lzh", Member(Stored(2, "GOOD.0AF", "new texture")) + Member(Stored(1, "NEW.1AF", "x")) +
                                         Member(bad) + '\0');
    prefix.WriteFile("FS/texture/good.0af", "old texture");
    prefix.MakeFolder("FS/pilots");
    const auto before = Tree();

    // BAD.MDL comes last in the archive, yet GOOD.0AF and NEW.1AF are not written either. Every
    // selected member is checked before any file changes.
    EXPECT_EQ(Call(R"(e "C:\g\broken" "C:\FS\texture\" "*.?af" "C:\FS\pilots\" "*.mdl")").code, UnlhaCrcError);
    EXPECT_EQ(prefix.ReadFile("FS/texture/good.0af"), "old texture");
    EXPECT_EQ(Tree(), before);

    // Without the damaged member selected, the rest goes in, replacing the file of the
    // same name in another case rather than adding a second one.
    EXPECT_EQ(Call(R"(e "C:\g\broken" "C:\FS\texture\" "*.?af" "C:\FS\pilots\" "*.xyz")").code, UnlhaOk);
    EXPECT_EQ(prefix.ReadFile("FS/texture/good.0af"), "new texture");
    // The existing good.0af keeps its own lower-case name.
    EXPECT_FALSE(prefix.Exists("FS/texture/GOOD.0AF"));
    EXPECT_EQ(prefix.ReadFile("FS/texture/NEW.1AF"), "x");
    EXPECT_FALSE(LeftoverTemporaries());
}

TEST_F(UnlhaTest, HostileNamesNeverLeaveTheDestination)
{
    RawMember up = Stored(2, "EVIL2.TXT", "2");
    // The folder field is made of '..' steps.
    up.folder = "..\xFF..\xFF..\xFF";
    prefix.WriteFile("g/evil.lzh", Member(Stored(0, "..\\..\\..\\EVIL1.TXT", "1")) + Member(up) +
                                       Member(Stored(0, "C:\\EVIL3.TXT", "3")) + Member(Stored(1, "/tmp/EVIL4.TXT", "4")) +
                                       '\0');
    prefix.MakeFolder("a/b/dest");
    const auto before = Tree();
    // Leading "..\" steps, a drive letter and an absolute Unix path are all dropped, so each
    // member lands directly in dest under its bare name.
    ASSERT_EQ(Call(R"(e "C:\g\evil" "C:\a\b\dest\")").code, UnlhaOk);
    auto after = Tree();
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    // The difference of the two sorted snapshots must be exactly the four new files.
    EXPECT_EQ(added, (std::vector<std::string>{"drive_c/a/b/dest/EVIL1.TXT", "drive_c/a/b/dest/EVIL2.TXT",
                                               "drive_c/a/b/dest/EVIL3.TXT", "drive_c/a/b/dest/EVIL4.TXT"}));

    prefix.WriteFile("g/dots.lzh", Member(Stored(2, "OK.TXT", "fine")) + Member(Stored(0, "dir\\..", "x")) + '\0');
    const auto beforeDots = Tree();
    // A name whose last part is ".." is refused outright. OK.TXT, which comes before it, is not
    // written either.
    EXPECT_EQ(Call(R"(e "C:\g\dots" "C:\a\b\dest\")").code, UnlhaBadMemberName);
    EXPECT_EQ(Tree(), beforeDots);
}

TEST_F(UnlhaTest, EachFailureHasItsOwnCode)
{
    prefix.WriteFile("g/text.lzh", "no archive here, only text that goes on for a while");
    RawMember lh1 = Stored(2, "OLD.MDL", "....");
    lh1.method = "-lh1-";
    // NEW.MDL is readable, while OLD.MDL carries -lh1-.
    prefix.WriteFile("g/old.lzh", Member(Stored(2, "NEW.MDL", "new")) + Member(lh1) + '\0');
    RawMember badCrc = Stored(2, "A.MDL", "abc");
    badCrc.crc ^= 1;
    prefix.WriteFile("g/crc.lzh", Member(badCrc) + '\0');
    RawMember lh5 = Stored(2, "A.MDL", "");
    lh5.method = "-lh5-";
    lh5.data = RandomBytes(100, 31);
    // 100 random bytes claim to unpack to 5000. The case below expects them to be reported as
    // corrupt data.
    lh5.originalSize = 5000;
    prefix.WriteFile("g/lh5.lzh", Member(lh5) + '\0');
    prefix.MakeFolder("out");

    const struct {
        const char* line;
        int expected;
    } cases[] = {
        {R"(e "C:\g\missing" "C:\out\")", UnlhaArchiveMissing},
        {R"(l "C:\g\text")", UnlhaNotAnArchive},
        {R"(t "C:\g\old")", UnlhaUnsupportedMethod},
        {R"(e "C:\g\old" "C:\out\" "*.mdl")", UnlhaUnsupportedMethod},
        {R"(e "C:\g\old" "C:\out\" "NEW.*")", UnlhaOk},
        {R"(l "C:\g\old")", UnlhaOk},
        {R"(l "C:\g\crc")", UnlhaOk},
        {R"(t "C:\g\crc")", UnlhaCrcError},
        {R"(t "C:\g\lh5")", UnlhaCorruptData},
        {R"(e "C:\g\old" "Q:\out\")", UnlhaBadPath},
        {R"(a "C:\g\new" "C:\g\nothing.*")", UnlhaNoFileMatched},
    };
    // Listing succeeds on both damaged archives. A bad CRC or an unsupported method shows only
    // when 't' or 'e' reaches that member, so "NEW.*" extracts cleanly. A drive other than C:
    // gives UnlhaBadPath.
    for (const auto& c : cases)
        EXPECT_EQ(Call(c.line).code, c.expected) << c.line;
    EXPECT_FALSE(LeftoverTemporaries());
}

TEST_F(UnlhaTest, LoadsAsTheProgramLoadsItAndExportsOnlyItsEntryPoint)
{
    // Loaded by the name the program uses, through the same platform loader.
    platform::LibraryHandle library = platform::LoadLibrary("unlha32.dll");
    ASSERT_NE(library, nullptr);
    using Entry = int (*)(void*, const char*, char*, uint32_t);
    // The same signature as Unlha: context pointer, command line, output buffer and its size.
    const auto entry = reinterpret_cast<Entry>(platform::GetProcAddress(library, "Unlha"));
    ASSERT_NE(entry, nullptr);
    // With a null buffer and size 0, only the return code comes back.
    EXPECT_EQ(entry(nullptr, "l \"C:\\nothing\"", nullptr, 0), UnlhaArchiveMissing);
    // Two other symbol names must not resolve; only the entry point is visible.
    EXPECT_EQ(platform::GetProcAddress(library, "_ZN5unlha13ArchiveReader4NextEv"), nullptr);
    EXPECT_EQ(platform::GetProcAddress(library, "_ZN8platform11ResolvePathESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr);
    platform::FreeLibrary(library);
}
