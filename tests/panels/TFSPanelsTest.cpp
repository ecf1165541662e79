// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/TFSPanels.h"

#include "platform/Errors.h"
#include "TempPrefix.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <sys/resource.h>

namespace fs = std::filesystem;
using paneltests::Data;

namespace {

constexpr const char* kSetPath = "FSFW/panels/panelset.fs6";
constexpr const char* kFolder = "C:\\FSFW";

struct Fields {
    char panelChar;
    std::string name, description, info;
    int isDefault;
};

// comments holds the comment lines as Load stores them, each CR LF ending kept as "\n". written
// holds the exact bytes Save then produces.
struct LineCase {
    const char* label;
    std::string input;
    std::vector<std::string> comments;
    std::vector<Fields> entries;
    std::string written;
};

// Saved files put all comments first and then the entries, every line ending in CR LF. For
// example, "CommentBetweenPanelLinesMovesToTop" writes "; mid" before both of its entries.
const LineCase kLineCases[] = {
    {"CessnaLine", "0\tCESSNA\tCessna Skylane\r\n", {},
     {{'0', "CESSNA", "Cessna Skylane", "Cessna", 1}}, "0\tCESSNA\tCessna Skylane\r\n"},
    {"NoSeparatorBeforeName", "0CESSNA Cessna Skylane\r\n", {},
     {{'0', "CESSNA", "Cessna Skylane", "Cessna", 1}}, "0\tCESSNA\tCessna Skylane\r\n"},
    {"LeadingBlanksBeforeCharacter", " \t0\tCESSNA\tCessna Skylane  \t\r\n", {},
     {{'0', "CESSNA", "Cessna Skylane", "Cessna", 1}}, "0\tCESSNA\tCessna Skylane\r\n"},
    {"InnerSpacesKeptRunsBeforeDescriptionFolded", "2 LEAR  \t \tLearjet  35 A\r\n", {},
     {{'2', "LEAR", "Learjet  35 A", "Learjet", 1}}, "2\tLEAR\tLearjet  35 A\r\n"},
    {"CommentWithLeadingBlanks", "  ; remark\r\n", {"  ; remark\n"}, {}, "  ; remark\r\n"},
    {"LastCommentWithoutLineEnd", "1\tGLIDER\tSchweizer 2-32\r\n; last", {"; last"},
     {{'1', "GLIDER", "Schweizer 2-32", "Schweizer", 1}},
     "; last\r\n1\tGLIDER\tSchweizer 2-32\r\n"},
    {"CommentBetweenPanelLinesMovesToTop", "3\tSOP\tSopwith Camel\r\n; mid\r\n4\tEXT\tExtra 300\r\n",
     {"; mid\n"},
     {{'3', "SOP", "Sopwith Camel", "Sopwith", 1}, {'4', "EXT", "Extra 300", "Extra", 1}},
     "; mid\r\n3\tSOP\tSopwith Camel\r\n4\tEXT\tExtra 300\r\n"},
    {"CharacterAlone", "7\r\n", {}, {{'7', "", "", "User Defined", 0}}, "7\t\t\r\n"},
    {"LowerCaseHIsUserDefined", "h\tHJET\tx\r\nH\tHJET\ty\r\n", {},
     {{'h', "HJET", "x", "User Defined", 0}, {'H', "HJET", "y", "FSFS Large Jet 4", 1}},
     "h\tHJET\tx\r\nH\tHJET\ty\r\n"},
    {"LineFeedAloneEndsALine", ";c\n>\tP2\tprop\n", {";c\n"},
     {{'>', "P2", "prop", "FSFS Prop 2", 1}}, ";c\r\n>\tP2\tprop\r\n"},
    {"BlankLinesSkipped", "\r\n \t \r\n5\tB737\tBoeing\r\n\r\n", {},
     {{'5', "B737", "Boeing", "Boeing 737", 1}}, "5\tB737\tBoeing\r\n"},
    {"NameLongerThanTenKept", "9\tAVERYLONGPANELNAME\td\r\n", {},
     {{'9', "AVERYLONGPANELNAME", "d", "User Defined", 0}}, "9\tAVERYLONGPANELNAME\td\r\n"},
    {"ShiftJisBytesAreOrdinary", "9\t\x83\x70\x83\x6c\t\x93\xfa\x96\x7b \x83\x41\r\n", {},
     {{'9', "\x83\x70\x83\x6c", "\x93\xfa\x96\x7b \x83\x41", "User Defined", 0}},
     "9\t\x83\x70\x83\x6c\t\x93\xfa\x96\x7b \x83\x41\r\n"},
    {"HighByteCharacterIsUserDefined", "\xb1\tKANA\tx\r\n", {},
     {{'\xb1', "KANA", "x", "User Defined", 0}}, "\xb1\tKANA\tx\r\n"},
    {"ControlCharacterInsideNameIsNoSeparator", "8\tA\x01" "B\tdesc\r\n", {},
     {{'8', "A\x01" "B", "desc", "User Defined", 0}}, "8\tA\x01" "B\tdesc\r\n"},
    {"CarriageReturnAloneStaysInComment", "; a\rb\r\n", {"; a\rb\n"}, {}, "; a\rb\r\n"},
};

class PanelSetTest : public ::testing::Test {
protected:
    testsupport::TempPrefix prefix;
};

class PanelLineTest : public PanelSetTest, public ::testing::WithParamInterface<LineCase> {};

void ExpectFields(const panels::TFSPanel& p, const Fields& f)
{
    EXPECT_EQ(p.PanelChar, f.panelChar);
    EXPECT_EQ(p.PanelName, f.name);
    EXPECT_EQ(p.Description, f.description);
    EXPECT_EQ(p.Info, f.info);
    EXPECT_EQ(p.IsDefault, f.isDefault);
}

TEST_P(PanelLineTest, ReadsFieldsAndWritesBack)
{
    const LineCase& c = GetParam();
    prefix.WriteFile(kSetPath, c.input);

    panels::TFSPanels set;
    set.Load(kFolder);
    EXPECT_EQ(set.Folder, kFolder);
    EXPECT_EQ(set.Comments, c.comments);
    ASSERT_EQ(set.Entries.size(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        ExpectFields(*set.Entries[i], c.entries[i]);

    set.Save();
    EXPECT_EQ(prefix.ReadFile(kSetPath), c.written);
}

// Each instance is named by its label, so a label must remain a valid test name.
INSTANTIATE_TEST_SUITE_P(Lines, PanelLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(PanelSetTest, FixturesComeBackByteForByte)
{
    // The sample set is written back changed, because its comments move to the top. The other two
    // files come back identical.
    const std::pair<const char*, const char*> cases[] = {
        {"panelset.fs6", "panelset-saved.fs6"}, // comments move to the top
        {"long-lines.fs6", "long-lines.fs6"},
        {"many-comments.fs6", "many-comments.fs6"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        const std::string original = Data(input);
        ASSERT_FALSE(original.empty());
        prefix.WriteFile(kSetPath, original);
        panels::TFSPanels set;
        set.Load(kFolder);
        set.Save();
        EXPECT_EQ(prefix.ReadFile(kSetPath), Data(expected));
    }
}

TEST_F(PanelSetTest, LongLinesAreNeverSplitIntoExtraEntries)
{
    // A 287-byte description and a 301-byte comment must each stay whole, so the entry and comment
    // counts stay as in the file.
    prefix.WriteFile(kSetPath, Data("long-lines.fs6"));
    panels::TFSPanels set;
    set.Load(kFolder);
    ASSERT_EQ(set.Entries.size(), 2u);
    EXPECT_EQ(set.Entries[0]->PanelName, "LONGDESC");
    EXPECT_EQ(set.Entries[0]->Description.size(), 287u);
    EXPECT_EQ(set.Entries[1]->PanelName, "CESSNA");
    ASSERT_EQ(set.CommentCount(), 2);
    EXPECT_EQ(set.Comments[1].size(), 301u);

    prefix.WriteFile(kSetPath, Data("many-comments.fs6"));
    set.Load(kFolder);
    EXPECT_EQ(set.CommentCount(), 120);
    EXPECT_EQ(set.Entries.size(), 1u);
}

TEST_F(PanelSetTest, NameWithSpaceJoinsDescriptionOnNextRead)
{
    prefix.MakeFolder("FSFW/panels");
    panels::TFSPanels set;
    set.Load(kFolder);
    // A name with a blank is written as it stands.
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('7', "MY PANEL", "desc"));
    set.Save();
    EXPECT_EQ(prefix.ReadFile(kSetPath), "7\tMY PANEL\tdesc\r\n");

    set.Load(kFolder);
    ASSERT_EQ(set.Entries.size(), 1u);
    // Reading it back splits the name at the blank: the name becomes "MY", and the rest of the
    // line, tab included, becomes the description.
    EXPECT_EQ(set.Entries[0]->PanelName, "MY");
    EXPECT_EQ(set.Entries[0]->Description, "PANEL\tdesc");
}

// The 17 characters of the simulator's own panels, compared as bytes; every other byte,
// the high ones too, is a panel of the user's.
TEST(PanelSetBytesTest, OnlyTheSeventeenBuiltInCharactersAreDefaultPanels)
{
    const std::map<char, std::string> builtIns = {
        {'0', "Cessna"},           {'1', "Schweizer"},        {'2', "Learjet"},
        {'3', "Sopwith"},          {'4', "Extra"},            {'5', "Boeing 737"},
        {'>', "FSFS Prop 2"},      {'?', "FSFS Prop 3"},      {'@', "FSFS Prop 4"},
        {'A', "FSFS Small Jet 1"}, {'B', "FSFS Small Jet 2"}, {'C', "FSFS Small Jet 3"},
        {'D', "FSFS Small Jet 4"}, {'E', "FSFS Large Jet 1"}, {'F', "FSFS Large Jet 2"},
        {'G', "FSFS Large Jet 3"}, {'H', "FSFS Large Jet 4"},
    };
    // Goes through every byte value, 0 and the high bytes included. Both the map keys and c are
    // plain chars, so bytes from 128 up compare equal whether char is signed or not.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        SCOPED_TRACE(byte);
        const panels::TFSPanel panel(c, "NAME", "");
        const auto builtIn = builtIns.find(c);
        EXPECT_EQ(panel.Info, builtIn != builtIns.end() ? builtIn->second : "User Defined");
        EXPECT_EQ(panel.IsDefault, builtIn != builtIns.end() ? 1 : 0);
    }
}

// The file is written as text mode writes it: every line feed becomes CR LF, also one
// that came into a field some other way than from the file.
TEST(PanelSetBytesTest, EveryLineFeedIsWrittenAsCarriageReturnAndLineFeed)
{
    panels::TFSPanels set;
    // Parse and Serialize work on strings, without touching the disk.
    set.Parse("; one\n; two\r\n; last");
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('7', "A\nB", "x\ny\n"));
    // "x\ny\n" becomes "x\r\ny\r\n" and then gets the line end "\r\n". The last comment, which has
    // no line end, gets one too.
    EXPECT_EQ(set.Serialize(), "; one\r\n; two\r\n; last\r\n7\tA\r\nB\tx\r\ny\r\n\r\n");
}

TEST_F(PanelSetTest, MissingFileGivesEmptySetAndFirstSaveHoldsOnlyNewEntries)
{
    prefix.MakeFolder("FSFW/panels");
    panels::TFSPanels set;
    set.Load(kFolder);
    // A missing file does not count as unreadable.
    EXPECT_FALSE(set.Unreadable());
    EXPECT_EQ(set.CommentCount(), 0);
    EXPECT_TRUE(set.Entries.empty());

    set.Entries.push_back(std::make_unique<panels::TFSPanel>('6', "NEW", "added"));
    // An entry whose character is '\0' is left out of the file but kept in memory.
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('\0', "ZERO", "left out"));
    set.Save();
    EXPECT_EQ(prefix.ReadFile(kSetPath), "6\tNEW\tadded\r\n");
    EXPECT_EQ(set.Entries.size(), 2u);
}

TEST_F(PanelSetTest, MissingPanelsFolderLoadsEmptyAndSaveFailsNamingTheFile)
{
    prefix.MakeFolder("FSFW");
    panels::TFSPanels set;
    set.Load(kFolder);
    EXPECT_FALSE(set.Unreadable());
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('6', "NEW", "added"));
    try {
        set.Save();
        FAIL() << "save into a missing folder reported success";
    } catch (const platform::FileCreateError& e) {
        EXPECT_NE(std::string(e.what()).find("panelset.fs6"), std::string::npos) << e.what();
    }
    // Save does not create the missing panels folder.
    EXPECT_FALSE(prefix.Exists("FSFW/panels"));
    EXPECT_EQ(set.Entries.size(), 1u);
}

TEST_F(PanelSetTest, UnreadableSetIsReportedAndNeverSavedOver)
{
    // A folder where the file belongs: it exists, but cannot be read as a file.
    prefix.MakeFolder("FSFW/panels/panelset.fs6/keep");
    panels::TFSPanels set;
    // Load throws and marks the set unreadable, but it still records the folder.
    EXPECT_THROW(set.Load(kFolder), platform::FileOpenError);
    EXPECT_TRUE(set.Unreadable());
    EXPECT_EQ(set.Folder, kFolder);
    EXPECT_TRUE(set.Entries.empty());

    set.Entries.push_back(std::make_unique<panels::TFSPanel>('6', "NEW", "added"));
    // While the mark stands, Save refuses and the folder in the file's place is kept.
    EXPECT_THROW(set.Save(), platform::FileCreateError);
    EXPECT_TRUE(fs::is_directory(prefix.HostPath("FSFW/panels/panelset.fs6/keep")));

    // A later load of a readable set clears the mark.
    fs::remove_all(prefix.HostPath("FSFW/panels/panelset.fs6"));
    prefix.WriteFile(kSetPath, "0\tCESSNA\tCessna\r\n");
    set.Load(kFolder);
    EXPECT_FALSE(set.Unreadable());
    EXPECT_NO_THROW(set.Save());
}

TEST_F(PanelSetTest, FailedWriteLeavesOldFileIntactAndEntriesInMemory)
{
    const std::string original = Data("panelset.fs6");
    prefix.WriteFile(kSetPath, original);
    panels::TFSPanels set;
    set.Load(kFolder);
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('6', "NEW", "added"));

    // A file-size limit makes the write fail part way, also for root, where
    // permission bits would not.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored, so going past the limit makes the write fail with an error instead of
    // ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // A 16-byte limit is smaller than the saved set, so the write stops part way.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        set.Save();
    } catch (const platform::FileCreateError&) {
        threw = true;
    }
    // The limit and the handler are restored before any assertion, since a failed ASSERT would
    // return early and leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(prefix.ReadFile(kSetPath), original);
    // Five entries: the four loaded ones plus the new one.
    EXPECT_EQ(set.Entries.size(), 5u);
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix.HostPath("FSFW/panels")), {}), 1)
        << "a temporary file was left behind";
}

TEST_F(PanelSetTest, SaveOverAFolderThatAppearedFails)
{
    prefix.MakeFolder("FSFW/panels");
    panels::TFSPanels set;
    set.Load(kFolder);
    set.Entries.push_back(std::make_unique<panels::TFSPanel>('6', "NEW", "added"));
    // The folder appears after Load, so Save meets it only when it writes.
    prefix.MakeFolder("FSFW/panels/panelset.fs6/keep");
    EXPECT_THROW(set.Save(), platform::FileCreateError);
    EXPECT_TRUE(fs::is_directory(prefix.HostPath("FSFW/panels/panelset.fs6/keep")));
}

TEST_F(PanelSetTest, RemoveTakesTheGivenEntryByIdentity)
{
    prefix.WriteFile(kSetPath, "6\tSAME\tx\r\n6\tSAME\tx\r\n1\tG\tg\r\n");
    panels::TFSPanels set;
    set.Load(kFolder);
    ASSERT_EQ(set.Entries.size(), 3u);
    const panels::TFSPanel* first = set.Entries[0].get();
    const panels::TFSPanel* third = set.Entries[2].get();
    // Removes the middle entry, even though the first one has the same content.
    set.Remove(set.Entries[1].get());
    ASSERT_EQ(set.Entries.size(), 2u);
    EXPECT_EQ(set.Entries[0].get(), first);
    EXPECT_EQ(set.Entries[1].get(), third);

    panels::TFSPanel stranger('1', "G", "g");
    // An object with equal content that is not in the set changes nothing.
    set.Remove(&stranger);
    EXPECT_EQ(set.Entries.size(), 2u);
}

} // namespace

namespace {

TEST(TFSPanelsDiskTest, TellsWhetherAnotherProgramChangedTheFileSinceLoadOrSave)
{
    testsupport::TempPrefix prefix;
    prefix.MakeFolder("FSFW/panels");
    panels::TFSPanels set;
    set.Load(kFolder);
    // There was no file at Load and there is none now.
    EXPECT_EQ(set.DiskChangeSinceLoad(), platform::DiskChange::Unchanged) << "no file, and still none";
    prefix.WriteFile(kSetPath, "0\tCESSNA\tCessna Skylane\r\n");
    EXPECT_EQ(set.DiskChangeSinceLoad(), platform::DiskChange::Changed) << "a file made by another program";

    set.Load(kFolder);
    EXPECT_EQ(set.DiskChangeSinceLoad(), platform::DiskChange::Unchanged);
    prefix.WriteFile(kSetPath, "0\tCESSNA\tCessna 182\r\n");
    EXPECT_EQ(set.DiskChangeSinceLoad(), platform::DiskChange::Changed);
    // Save sets the point later changes are measured from.
    set.Save();
    EXPECT_EQ(set.DiskChangeSinceLoad(), platform::DiskChange::Unchanged);
    fs::remove(prefix.HostPath(kSetPath));
    // A file that existed at the last Save and is now deleted reads as Gone.
    EXPECT_EQ(set.DiskChangeSinceLoad(), platform::DiskChange::Gone);
}

} // namespace
