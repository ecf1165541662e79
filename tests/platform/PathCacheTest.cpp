// SPDX-License-Identifier: GPL-2.0-or-later
// Folder listings remembered for one operation: paths resolve as they do without them,
// the operation's own changes are seen at once, other programs' changes once the
// operation is over.
#include "platform/PathCache.h"

#include "platform/FileIO.h"
#include "platform/FileOps.h"
#include "platform/FileSearch.h"
#include "platform/Trash.h"
#include "platform/WinPath.h"

#include "TempPrefix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

using Names = std::vector<std::string>;

Names Found(const std::string& pattern)
{
    Names names;
    for (const FoundEntry& entry : FindEntries(pattern))
        if (entry.name != "." && entry.name != "..")
            names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

class PathCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefix.WriteFile("FSFW/Pilots/Cessna.air", "x");
        prefix.WriteFile("FSFW/Pilots/cessna.mdl", "x");
        prefix.WriteFile("FSFW/both.txt", "lower");
        prefix.WriteFile("FSFW/BOTH.TXT", "upper");
        prefix.WriteFile("FSFW/表.air", "x");
        prefix.MakeFolder("Garage");
        fs::create_directories(prefix.Root() / "drive_d" / "Scenery");
        prefix.MapDrive('d', prefix.Root() / "drive_d");
    }

    testsupport::TempPrefix prefix;
};

TEST_F(PathCacheTest, PathsResolveAsWithoutTheListingsAndAgainFromThem)
{
    ASSERT_TRUE(SetCurrentFolder("C:\\FSFW"));
    const std::string_view texts[] = {
        "C:\\FSFW\\Pilots\\Cessna.air",
        "c:/fsfw/PILOTS/cessna.AIR",         // any case, either separator
        "C:\\FSFW\\PILOTS\\CESSNA.MDL",
        "C:\\FSFW\\pilots\\New File.air",    // a name yet to be made
        "C:\\FSFW\\NoSuch\\deeper\\x.air",   // below a folder that is not there
        "C:\\FSFW\\both.txt",                // the exact name wins over another case
        "C:\\FSFW\\BOTH.TXT",
        "C:\\FSFW\\Both.txt",
        "C:\\FSFW\\\x95\x5c.air",            // a trail byte "\" is no separator
        "C:\\FSFW\\..\\FSFW\\.\\Pilots",
        "C:\\..\\..\\fsfw",                  // ".." stops at the root
        "\\fsfw\\pilots",                    // root of the current drive
        "C:pilots",                          // drive C's current folder
        "Pilots\\cessna.air",
        "",
        "d:scenery",
        "D:\\SCENERY\\",
        "Z:\\tmp",
        "/tmp",
        "Q:\\FSFW",                          // unmapped drive
        "C:\\FSFW\\bad\x81",                 // no valid name
    };
    std::vector<std::optional<fs::path>> plain;
    for (std::string_view text : texts)
        plain.push_back(ResolvePath(text));
    const PathCacheScope scope;
    for (int pass = 1; pass <= 2; ++pass) {
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            SCOPED_TRACE(std::string(texts[i]) + ", pass " + std::to_string(pass));
            EXPECT_EQ(ResolvePath(texts[i]), plain[i]);
        }
    }
    EXPECT_EQ(ResolvePath("c:\\fsfw\\pilots\\CESSNA.AIR"), prefix.HostPath("FSFW/Pilots/Cessna.air"));
    EXPECT_EQ(Found("C:\\FSFW\\both.TXT"), (Names{"BOTH.TXT", "both.txt"}));
    EXPECT_EQ(Found("c:\\fsfw\\pilots\\CESSNA.*"), (Names{"Cessna.air", "cessna.mdl"}));
}

// Each change the operation makes is seen by the next lookup of the same operation,
// by a search and by a path spelt in another case.
TEST_F(PathCacheTest, TheOperationSeesItsOwnChanges)
{
    const struct {
        const char* what;
        std::function<bool()> change;
        Names pilots;      // what "C:\FSFW\PILOTS\*" finds after it
        Names garage;      // and "c:\garage\*"
        const char* gone;  // a name it took away, which now resolves as typed
    } steps[] = {
        {"copy in", [] { return CopyFile("C:\\FSFW\\Pilots\\Cessna.air", "c:\\garage\\Cessna.air"); },
         {"Cessna.air", "cessna.mdl"}, {"Cessna.air"}, nullptr},
        {"rename", [] { return RenameFile("c:\\fsfw\\pilots\\CESSNA.MDL", "C:\\Garage\\Model.mdl"); },
         {"Cessna.air"}, {"Cessna.air", "Model.mdl"}, "FSFW/Pilots/CESSNA.MDL"},
        {"delete", [] { return DeleteFile("C:\\GARAGE\\cessna.air"); }, {"Cessna.air"}, {"Model.mdl"}, "Garage/CESSNA.AIR"},
        {"new folder", [] { return CreateFolder("C:\\Garage\\Old"); }, {"Cessna.air"}, {"Model.mdl", "Old"}, nullptr},
        {"write into it", [] {
             ReplaceFile("c:\\GARAGE\\OLD\\Note.txt", "n");
             return Found("C:\\garage\\old\\NOTE.TXT") == Names{"Note.txt"};
         },
         {"Cessna.air"}, {"Model.mdl", "Old"}, nullptr},
        {"rename the folder", [] { return RenameFile("C:\\Garage\\Old", "C:\\Garage\\Older"); },
         {"Cessna.air"}, {"Model.mdl", "Older"}, "Garage/OLD"},
        {"to the trash", [] { return MoveToTrash("C:\\FSFW\\Pilots\\cessna.air").failure == TrashFailure::None; },
         {}, {"Model.mdl", "Older"}, "FSFW/Pilots/CESSNA.AIR"},
    };
    const PathCacheScope scope;
    EXPECT_EQ(Found("C:\\FSFW\\PILOTS\\*"), (Names{"Cessna.air", "cessna.mdl"}));
    EXPECT_EQ(Found("c:\\garage\\*"), Names{});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.change());
        EXPECT_EQ(Found("C:\\FSFW\\PILOTS\\*"), step.pilots);
        EXPECT_EQ(Found("c:\\garage\\*"), step.garage);
        if (step.gone) {
            const std::string text = std::string("C:\\") + step.gone;
            EXPECT_EQ(ResolvePath(text), prefix.HostPath(step.gone));
        }
    }
    EXPECT_EQ(ResolvePath("C:\\GARAGE\\MODEL.MDL"), prefix.HostPath("Garage/Model.mdl"));
    EXPECT_EQ(ResolvePath("C:\\Garage\\Old\\NOTE.TXT"), prefix.HostPath("Garage/Old/NOTE.TXT"))
        << "the renamed folder's old listing is gone with it";
    EXPECT_EQ(ResolvePath("C:\\GARAGE\\older\\NOTE.TXT"), prefix.HostPath("Garage/Older/Note.txt"));
    EXPECT_TRUE(FileExists("c:\\garage\\older\\note.TXT"));
}

TEST_F(PathCacheTest, OtherProgramsChangesAreSeenOnceTheOperationIsOver)
{
    {
        const PathCacheScope outer;
        EXPECT_EQ(Found("C:\\Garage\\*.air"), Names{});
        prefix.WriteFile("Garage/Outside.air", "o");
        {
            const PathCacheScope inner; // a step of the operation: it shares the listings
        }
        EXPECT_EQ(Found("C:\\Garage\\*.air"), Names{}) << "remembered for the whole operation";
        EXPECT_EQ(ResolvePath("C:\\GARAGE\\OUTSIDE.AIR"), prefix.HostPath("Garage/OUTSIDE.AIR"));
        // What a call into the archiver library leaves behind: read afresh, scope kept.
        ForgetListings();
        EXPECT_EQ(Found("C:\\Garage\\*.air"), Names{"Outside.air"});
        fs::remove(prefix.HostPath("Garage/Outside.air"));
        fs::rename(prefix.HostPath("FSFW/Pilots"), prefix.HostPath("FSFW/Aircraft"));
    }
    EXPECT_EQ(Found("C:\\Garage\\*.air"), Names{});
    EXPECT_EQ(ResolvePath("c:\\fsfw\\aircraft\\CESSNA.AIR"), prefix.HostPath("FSFW/Aircraft/Cessna.air"));
    const PathCacheScope next;
    EXPECT_EQ(Found("C:\\FSFW\\Pilots\\*"), Names{});
    EXPECT_EQ(Found("C:\\FSFW\\AIRCRAFT\\*.air"), Names{"Cessna.air"});
}

// The library's own copy of this layer tells of what it writes by host path.
TEST_F(PathCacheTest, ChangesToldByHostPathAreSeen)
{
    const PathCacheScope scope;
    EXPECT_EQ(Found("C:\\Garage\\*"), Names{});
    prefix.WriteFile("Garage/Craft.lzh", "a");
    NoteCreated(prefix.HostPath("Garage/Craft.lzh"));
    EXPECT_EQ(Found("C:\\Garage\\*"), Names{"Craft.lzh"});
    EXPECT_EQ(ResolvePath("C:\\GARAGE\\CRAFT.LZH"), prefix.HostPath("Garage/Craft.lzh"));
    fs::remove(prefix.HostPath("Garage/Craft.lzh"));
    NoteRemoved(prefix.HostPath("Garage/Craft.lzh"));
    EXPECT_EQ(Found("C:\\Garage\\*"), Names{});
}

// One operation's listings serve every thread; changes and reads may meet.
TEST_F(PathCacheTest, ThreadsShareTheListingsSafely)
{
    for (int t = 0; t < 4; ++t)
        prefix.WriteFile("Garage/T" + std::to_string(t) + ".air", "x");
    const PathCacheScope scope;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            const PathCacheScope step;
            const std::string name = "T" + std::to_string(t);
            for (int i = 0; i < 50; ++i) {
                if (!RenameFile("C:\\Garage\\" + name + ".air", "C:\\Garage\\" + name + ".tmp")
                    || Found("C:\\GARAGE\\" + name + ".*") != Names{name + ".tmp"}
                    || !RenameFile("c:\\garage\\" + name + ".TMP", "C:\\Garage\\" + name + ".air")
                    || Found("C:\\GARAGE\\" + name + ".*") != Names{name + ".air"})
                    ++wrong;
                if (ResolvePath("c:\\fsfw\\pilots\\CESSNA.AIR") != ResolvePath("C:\\FSFW\\Pilots\\Cessna.air"))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(Found("C:\\Garage\\*"), (Names{"T0.air", "T1.air", "T2.air", "T3.air"}));
}

} // namespace
