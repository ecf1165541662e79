// SPDX-License-Identifier: GPL-2.0-or-later
// The add-on kinds as the sets and the command line see them: each lists its entries
// with their state, finds one by file name or title, and the scenery kind changes and
// keeps the library through the same batches as the kinds of files.
#include "AircraftTestBed.h"
#include "VisBytes.h"
#include "sets/Addons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace aircrafttest;

namespace {

std::string Area(int state, const std::string& areaText, const std::string& title)
{
    return scenerytest::Bytes({1, 0, state}) + areaText + '\0' + title + '\0';
}

std::string StateWord(addons::State state)
{
    switch (state) {
    case addons::State::Asleep:
        return "asleep";
    case addons::State::Awake:
        return "awake";
    case addons::State::Default:
        return "default";
    }
    return "?";
}

// "STATE FILE TITLE" for each entry, in the kind's order.
std::vector<std::string> Lines(const std::vector<addons::Listed>& listed)
{
    std::vector<std::string> lines;
    for (const addons::Listed& entry : listed)
        lines.push_back(StateWord(entry.state) + " " + entry.file + " " + entry.title);
    return lines;
}

std::vector<std::string> Files(const std::vector<addons::Listed>& listed)
{
    std::vector<std::string> files;
    for (const addons::Listed& entry : listed)
        files.push_back(entry.file);
    return files;
}

addons::AddonKind& KindOf(const sets::Addons& addons, const std::string& word)
{
    for (addons::AddonKind* kind : addons.Kinds()) {
        if (word == kind->Word())
            return *kind;
    }
    throw std::logic_error("no kind " + word);
}

class AddonKindTest : public testing::Test {
protected:
    void SetUp() override
    {
        bed.WriteAvailable("b737", "Boeing", "model", {".raf"});
        bed.WriteAvailable("cub", "Piper Cub", "model", {});
        bed.WriteSleeping("zlin", "Piper Cub");
        bed.prefix.WriteFile("FSFW/pilots/hnd.stn", "head" + std::string("Haneda") + '\0');
        bed.prefix.WriteFile("Garage/kix.stn", "head" + std::string("Kansai") + '\0');
        bed.prefix.WriteFile("FSFW/scenery/world.vis",
                             scenerytest::VisBytes::Canonical(
                                 "World", "", "",
                                 Area(3, "Scenery\\Base", "World") + Area(1, "Scenery\\Tokyo", "Tokyo") +
                                     Area(0, "Scenery\\Osaka", "Osaka"),
                                 ""));
        const auto ignore = [](auto&, const std::string&) {};
        catalogue.ReadFolder(AircraftTestBed::Folders(), false, ignore);
        catalogue.ReadFolder(AircraftTestBed::Folders(), true, ignore);
        situations.Reset("C:\\FSFW\\pilots", "C:\\Garage");
        situations.ReadFolder(false, ignore);
        situations.ReadFolder(true, ignore);
        ASSERT_EQ(library.Load("C:\\FSFW\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);
    }

    addons::AddonKind& Kind(const std::string& word) { return KindOf(addons, word); }

    AircraftTestBed bed;
    FakeArchiver fake;
    aircraft::AircraftCatalogue catalogue{fake};
    situations::SituationCatalogue situations;
    scenery::TVis library;
    sets::Addons addons{catalogue, situations, library};
};

TEST_F(AddonKindTest, EachKindListsItsEntriesWithTheirState)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"aircraft", {"asleep zlin.air Piper Cub", "awake b737.air Boeing", "awake cub.air Piper Cub"}},
        {"situation", {"awake hnd.stn Haneda", "asleep kix.stn Kansai"}},
        {"scenery", {"default Scenery\\Base World", "awake Scenery\\Tokyo Tokyo", "asleep Scenery\\Osaka Osaka"}},
    };
    for (const auto& [word, expected] : cases) {
        std::vector<std::string> lines = Lines(Kind(word).List());
        if (word == "aircraft") // the folder search gives no order; the sort puts asleep first
            std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, expected) << word;
    }
    library.Loaded = false;
    EXPECT_TRUE(Kind("scenery").List().empty()) << "no library, no areas";
}

// A file name in any case first, else an exact title; a shared title names each.
TEST_F(AddonKindTest, FindTakesAFileNameInAnyCaseOrAnExactTitle)
{
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases{
        {"aircraft", "CUB.Air", {"cub.air"}},
        {"aircraft", "Boeing", {"b737.air"}},
        {"aircraft", "boeing", {}},
        {"aircraft", "Piper Cub", {"cub.air", "zlin.air"}},
        {"situation", "KIX.STN", {"kix.stn"}},
        {"situation", "Haneda", {"hnd.stn"}},
        {"scenery", "scenery\\TOKYO", {"Scenery\\Tokyo"}},
        {"scenery", "Osaka", {"Scenery\\Osaka"}},
        {"scenery", "nowhere", {}},
    };
    for (const auto& [word, name, expected] : cases) {
        std::vector<std::string> files = Files(Kind(word).Find(name));
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, expected) << word << " " << name;
    }
}

// What a change of each entry touches where it is now, as the journal records it: an
// aircraft's files where it lives, a situation's file in both folders, and nothing of
// an area's own (it is a record of the library, saved by Keep).
TEST_F(AddonKindTest, FilesOfNamesWhatAChangeOfTheEntryTouches)
{
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases{
        {"aircraft",
         "b737.air",
         {"C:\\FSFW\\pilots\\b737.air", "C:\\FSFW\\pilots\\b737.mdl", "C:\\FSFW\\texture\\b737.raf"}},
        {"aircraft", "cub.air", {"C:\\FSFW\\pilots\\cub.air", "C:\\FSFW\\pilots\\cub.mdl"}},
        {"aircraft", "zlin.air", {"C:\\Garage\\zlin.air", "C:\\Garage\\zlin.lzh"}},
        {"situation", "hnd.stn", {"C:\\FSFW\\pilots\\hnd.stn", "C:\\Garage\\hnd.stn"}},
        {"situation", "kix.stn", {"C:\\FSFW\\pilots\\kix.stn", "C:\\Garage\\kix.stn"}},
        {"scenery", "Tokyo", {}},
    };
    for (const auto& [word, name, expected] : cases) {
        const std::vector<addons::Listed> found = Kind(word).Find(name);
        ASSERT_EQ(found.size(), 1u) << word << " " << name;
        EXPECT_EQ(Kind(word).FilesOf(found.front()), expected) << word << " " << name;
    }
}

// The areas change in memory, each told as it is after the change; Keep then saves the
// library once, and has nothing to save after that.
TEST_F(AddonKindTest, SceneryBatchesChangeTheLibraryAndKeepSavesIt)
{
    addons::AddonKind& scenery = Kind("scenery");
    EXPECT_EQ(scenery.Keep(), std::nullopt);
    std::vector<std::string> told;
    const auto report = [&](const addons::Listed& entry, const messages::Outcome& outcome) {
        EXPECT_TRUE(outcome.IsDone());
        told.push_back(StateWord(entry.state) + " " + entry.file);
    };
    scenery.Wake(scenery.Find("Osaka"), report);
    scenery.Sleep(scenery.Find("World"), report);
    scenery.Delete(scenery.Find("Tokyo"), report);
    EXPECT_EQ(told, (std::vector<std::string>{"awake Scenery\\Osaka", "asleep Scenery\\Base", "awake Scenery\\Tokyo"}));
    EXPECT_EQ(scenery.Keep(), messages::Outcome::Done());
    EXPECT_EQ(scenery.Keep(), std::nullopt);

    scenery::TVis again;
    ASSERT_EQ(again.Load("C:\\FSFW\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);
    sets::Addons reread{catalogue, situations, again};
    EXPECT_EQ(Lines(KindOf(reread, "scenery").List()),
              (std::vector<std::string>{"asleep Scenery\\Base World", "awake Scenery\\Osaka Osaka"}));
}

// A batch stops after the entry in hand on a Cancel, whatever the kind.
TEST_F(AddonKindTest, CancelStopsEachKindsBatchAfterTheFirst)
{
    struct CancelAtOnce : fileops::BatchProgress {
        std::vector<std::string> begun;
        void Begin(std::size_t, std::size_t, const std::string& name) override { begun.push_back(name); }
        bool Cancelled() override { return true; }
    };
    for (const char* word : {"situation", "scenery"}) {
        addons::AddonKind& kind = Kind(word);
        std::vector<addons::Listed> asleep;
        for (const addons::Listed& entry : kind.List())
            if (!entry.Awake())
                asleep.push_back(entry);
        asleep.push_back(asleep.front());
        CancelAtOnce progress;
        int told = 0;
        kind.Wake(asleep, [&](const addons::Listed&, const messages::Outcome&) { ++told; }, progress);
        EXPECT_EQ(progress.begun.size(), 1u) << word;
        EXPECT_EQ(told, 1) << word;
    }
}

} // namespace
