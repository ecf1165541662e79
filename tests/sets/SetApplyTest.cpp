// SPDX-License-Identifier: GPL-2.0-or-later
// Applying a set to a temporary simulator through the real archiver: what the plan
// says, what the run does to the files and the library, a second run that changes
// nothing, add-ons that are gone, a failure and a Cancel in the middle.
#include "AircraftTestBed.h"
#include "IoFaultInjector.h"
#include "VisBytes.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace sets;
using namespace aircrafttest;

namespace {

// Remembers what it was told; answers Cancel once `cancelAfter` items are done.
struct RecordingProgress : fileops::BatchProgress {
    std::vector<std::string> names;
    std::size_t count = 0;
    std::size_t cancelAfter = SIZE_MAX;
    int asked = 0;
    void Begin(std::size_t index, std::size_t total, const std::string& name) override
    {
        EXPECT_EQ(index, names.size());
        names.push_back(name);
        count = total;
    }
    bool Cancelled() override
    {
        ++asked;
        return names.size() >= cancelAfter;
    }
};

std::string Area(int state, const std::string& areaText, const std::string& title)
{
    return scenerytest::Bytes({1, 0, state}) + areaText + '\0' + title + '\0';
}

class SetApplyTest : public testing::Test {
protected:
    void SetUp() override
    {
        archiver_ = RealArchiver();
        if (!archiver_)
            GTEST_SKIP() << "the archiver library is not built";
        catalogue_ = std::make_unique<aircraft::AircraftCatalogue>(*archiver_);
        for (const char* name : {"b737", "cub", "zlin", "dc3"})
            bed.WriteAvailable(name, std::string("Title ") + name, std::string("model of ") + name, {".raf"});
        bed.prefix.WriteFile("FSFW/pilots/hnd.stn", "head" + std::string("Haneda") + '\0');
        bed.prefix.WriteFile("FSFW/pilots/kix.stn", "head" + std::string("Kansai") + '\0');
        // Two areas share the title "Tokyo"; one is default scenery; one sleeps.
        bed.prefix.WriteFile("FSFW/scenery/world.vis",
                             scenerytest::VisBytes::Canonical(
                                 "World", "", "",
                                 Area(3, "Scenery\\Base", "World") + Area(1, "Scenery\\Tokyo1", "Tokyo") +
                                     Area(1, "Scenery\\Tokyo2", "Tokyo") + Area(0, "Scenery\\Osaka", "Osaka"),
                                 ""));
        Reload();
        // zlin sleeps before the tests start, packed by the real archiver.
        std::vector<aircraft::TAircraft*> zlin{Find("zlin.air")};
        catalogue_->Sleep(zlin, [](aircraft::TAircraft&, const messages::Outcome& outcome) {
            ASSERT_TRUE(outcome.IsDone()) << messages::English(outcome.Reason());
        });
    }

    // Fills the models from the files, as a page or the command line does.
    void Reload()
    {
        catalogue_->Clear();
        const auto ignore = [](auto&, const std::string&) {};
        catalogue_->ReadFolder(AircraftTestBed::Folders(), false, ignore);
        catalogue_->ReadFolder(AircraftTestBed::Folders(), true, ignore);
        situations_.Reset("C:\\FSFW\\pilots", "C:\\Garage");
        situations_.ReadFolder(false, ignore);
        situations_.ReadFolder(true, ignore);
        ASSERT_EQ(vis_.Load("C:\\FSFW\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);
    }

    aircraft::TAircraft* Find(const std::string& fileName)
    {
        for (const auto& entry : catalogue_->Entries())
            if (entry->FileName == fileName)
                return entry.get();
        return nullptr;
    }

    Addons addons() { return {*catalogue_, situations_, vis_}; }

    // Every add-on by kind and name with its state, read again from the files.
    std::map<std::string, bool> AwakeOnDisk()
    {
        Reload();
        std::map<std::string, bool> awake;
        for (const auto& a : catalogue_->Entries())
            awake["aircraft " + a->FileName] = !a->Sleeping;
        for (const auto& s : situations_.Available())
            awake["situation " + s->FileName] = true;
        for (const auto& s : situations_.Sleeping())
            awake["situation " + s->FileName] = false;
        for (const auto& area : vis_.Entries())
            awake["scenery " + area->AreaText] = area->GetState() != 0;
        return awake;
    }

    AircraftTestBed bed;
    archiver::UnlhaLibrary* archiver_ = nullptr;
    std::unique_ptr<aircraft::AircraftCatalogue> catalogue_;
    situations::SituationCatalogue situations_;
    scenery::TVis vis_;
    // cub and zlin (any case), Haneda, the second Tokyo and Osaka.
    const AddonSet japan{{"cub.AIR", "Zlin.air"}, {"HND.STN"}, {{"Scenery\\Tokyo2", "Tokyo"}, {"Scenery\\Osaka", "Osaka"}}};
};

TEST_F(SetApplyTest, CurrentSetNamesWhatIsAwake)
{
    const AddonSet now = CurrentSet(addons());
    std::vector<std::string> aircraft = now.aircraft;
    std::sort(aircraft.begin(), aircraft.end());
    EXPECT_EQ(aircraft, (std::vector<std::string>{"b737.air", "cub.air", "dc3.air"}));
    EXPECT_EQ(now.scenery, (std::vector<SceneryKey>{
                               {"Scenery\\Base", "World"}, {"Scenery\\Tokyo1", "Tokyo"}, {"Scenery\\Tokyo2", "Tokyo"}}));
}

TEST_F(SetApplyTest, PlanCountsWhatApplyingWouldDo)
{
    const SetPlan plan = PlanSet(japan, addons());
    // Wake zlin, Osaka; sleep b737, dc3, kix, Tokyo1 (not the default area, not Tokyo2
    // whose title it shares).
    EXPECT_EQ(plan.WakeCount(), 2u);
    EXPECT_EQ(plan.SleepCount(), 4u);
    // The scenery's step comes first, and the default area stays awake.
    ASSERT_FALSE(plan.sleep.empty());
    EXPECT_EQ(plan.sleep[0].kind, "scenery");
    EXPECT_EQ(plan.sleep[0].entry.file, "Scenery\\Tokyo1");
    EXPECT_EQ(std::count_if(plan.sleep.begin(), plan.sleep.end(),
                            [](const PlanStep& step) { return step.kind == "scenery"; }),
              1);
    EXPECT_EQ(messages::English(Summary(plan)), "wake 2, put 4 to sleep");
}

TEST_F(SetApplyTest, ApplyMovesEveryAddOnSavesTheLibraryAndASecondApplyChangesNothing)
{
    RecordingProgress progress;
    const ApplyOutcome outcome = ApplyPlan(PlanSet(japan, addons()), addons(), progress);
    EXPECT_TRUE(outcome.Complete()) << outcome.failedAddon << ": " << messages::English(outcome.failure);
    EXPECT_EQ(outcome.done, 6u);
    EXPECT_EQ(progress.count, 6u);
    EXPECT_TRUE(outcome.sceneryChanged);
    EXPECT_TRUE(bed.prefix.Exists("FSFW/scenery/world.bk$"));

    EXPECT_EQ(AwakeOnDisk(), (std::map<std::string, bool>{
                                 {"aircraft b737.air", false}, {"aircraft cub.air", true},
                                 {"aircraft dc3.air", false}, {"aircraft zlin.air", true},
                                 {"situation hnd.stn", true}, {"situation kix.stn", false},
                                 {"scenery Scenery\\Base", true}, {"scenery Scenery\\Tokyo1", false},
                                 {"scenery Scenery\\Tokyo2", true}, {"scenery Scenery\\Osaka", true}}));
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), (std::vector<std::string>{"cub.raf", "zlin.raf"}));

    const auto before = bed.Snapshot();
    const SetPlan again = PlanSet(japan, addons());
    EXPECT_EQ(messages::English(Summary(again)), "nothing to change");
    RecordingProgress quiet;
    const ApplyOutcome second = ApplyPlan(again, addons(), quiet);
    EXPECT_TRUE(second.Complete());
    EXPECT_FALSE(second.sceneryChanged);
    EXPECT_TRUE(quiet.names.empty());
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(SetApplyTest, AddOnsThatNoLongerExistAreListedNotFailures)
{
    AddonSet set = japan;
    set.aircraft.push_back("GONE.AIR");
    set.aircraft.push_back("gone.air");
    set.situations.push_back("old.stn");
    set.scenery.push_back({"Scenery\\Nagoya", "Nagoya"});
    const SetPlan plan = PlanSet(set, addons());
    EXPECT_EQ(plan.missing,
              (std::vector<std::string>{"aircraft GONE.AIR", "situation old.stn", "scenery Nagoya (Scenery\\Nagoya)"}));
    EXPECT_EQ(messages::English(Summary(plan)), "wake 2, put 4 to sleep, 3 no longer exist");
    RecordingProgress progress;
    EXPECT_TRUE(ApplyPlan(plan, addons(), progress).Complete());
}

TEST_F(SetApplyTest, FailureInTheMiddleStopsNamesTheAddOnAndLeavesEveryAddOnWhole)
{
    // An aircraft without model or textures cannot be packed: it fails among the sleeps.
    bed.prefix.WriteFile("FSFW/pilots/bare.air", bed.prefix.ReadFile("FSFW/pilots/cub.air"));
    Reload();
    RecordingProgress progress;
    const ApplyOutcome outcome = ApplyPlan(PlanSet(japan, addons()), addons(), progress);
    EXPECT_FALSE(outcome.Complete());
    EXPECT_EQ(outcome.failedAddon, "bare.air");
    EXPECT_NE(messages::English(outcome.failure).find("no model (bare.mdl)"), std::string::npos)
        << messages::English(outcome.failure);
    ASSERT_FALSE(progress.names.empty());
    EXPECT_EQ(progress.names.back(), "bare.air");
    EXPECT_EQ(outcome.done, progress.names.size() - 1);

    // Scenery and situations went first and were saved; each aircraft tried before the
    // failure is asleep with its archive, every one after it is as it was.
    const std::vector<std::string> tried(progress.names.begin(), progress.names.end() - 1);
    const auto awake = AwakeOnDisk();
    EXPECT_FALSE(awake.at("scenery Scenery\\Tokyo1"));
    EXPECT_FALSE(awake.at("situation kix.stn"));
    EXPECT_TRUE(awake.at("aircraft bare.air"));
    for (const char* name : {"b737.air", "dc3.air"}) {
        const bool wasTried = std::count(tried.begin(), tried.end(), name) > 0;
        const std::string base = std::string(name).substr(0, std::string(name).find('.'));
        EXPECT_EQ(awake.at(std::string("aircraft ") + name), !wasTried) << name;
        EXPECT_EQ(bed.prefix.Exists("FSFW/texture/" + base + ".raf"), !wasTried) << name;
        EXPECT_EQ(bed.prefix.Exists("Garage/" + base + ".lzh"),
                  wasTried)
            << name;
    }
    EXPECT_FALSE(awake.at("aircraft zlin.air")); // the wakes come after the sleeps
}

// The report gives the same reason as the Aircraft page: what the file in the way is.
TEST_F(SetApplyTest, AFileInTheWayIsNamedWithWhyItIsInTheWay)
{
    bed.prefix.WriteFile("Garage/dc3.lzh", "no archive at all");
    const ApplyOutcome outcome = ApplyPlan(PlanSet(japan, addons()), addons(), fileops::Unwatched());
    EXPECT_EQ(outcome.failedAddon, "dc3.air");
    EXPECT_EQ(messages::English(outcome.failure),
              "C:\\Garage\\dc3.lzh is there and cannot be read as an archive. Move or rename it first");
    EXPECT_TRUE(AwakeOnDisk().at("aircraft dc3.air"));
}

// The disk fails from some call of a kind on, at every point of the batch in turn: the
// apply reports it, every add-on is whole (awake with its files, or asleep with its
// archive), nothing of ours is left behind, and the next apply completes.
TEST_F(SetApplyTest, AWriteFailurePartWayIsReportedLosesNothingAndTheNextApplyWorks)
{
    const AddonSet everything{{"b737.air", "cub.air", "zlin.air", "dc3.air"},
                              {"hnd.stn", "kix.stn"},
                              {{"Scenery\\Tokyo1", "Tokyo"}, {"Scenery\\Tokyo2", "Tokyo"}, {"Scenery\\Osaka", "Osaka"}}};
    const auto whole = [&] {
        const auto awake = AwakeOnDisk();
        EXPECT_EQ(awake.size(), 10u);
        for (const char* name : {"b737", "cub", "zlin", "dc3"}) {
            const std::string base(name);
            if (awake.at("aircraft " + base + ".air")) {
                EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/" + base + ".mdl"), "model of " + base);
                EXPECT_TRUE(bed.prefix.Exists("FSFW/texture/" + base + ".raf")) << base;
            } else {
                EXPECT_TRUE(bed.prefix.Exists("Garage/" + base + ".lzh")) << base;
            }
        }
        for (const char* folder : {"FSFW/pilots", "FSFW/texture", "FSFW/scenery", "Garage"})
            for (const std::string& name : bed.FilesIn(folder))
                EXPECT_NE(name.front(), '.') << folder << "/" << name;
    };
    for (const platform::IoCall call :
         {platform::IoCall::Open, platform::IoCall::Write, platform::IoCall::Sync, platform::IoCall::Rename}) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::string(testsupport::CallName(call)) + " " + std::to_string(nth));
            RecordingProgress reset;
            ASSERT_TRUE(ApplyPlan(PlanSet(everything, addons()), addons(), reset).Complete());
            Reload();
            bool fired = false;
            {
                testsupport::IoFaultInjector fault(call, nth);
                RecordingProgress progress;
                const ApplyOutcome outcome = ApplyPlan(PlanSet(japan, addons()), addons(), progress);
                fired = fault.Fired();
                EXPECT_EQ(outcome.Complete(), !fired) << outcome.failedAddon << ": " << messages::English(outcome.failure);
                if (!outcome.Complete()) {
                    EXPECT_FALSE(outcome.failure.Empty());
                }
            }
            whole();
            RecordingProgress retry;
            const ApplyOutcome again = ApplyPlan(PlanSet(japan, addons()), addons(), retry);
            EXPECT_TRUE(again.Complete()) << again.failedAddon << ": " << messages::English(again.failure);
            EXPECT_EQ(AwakeOnDisk(), (std::map<std::string, bool>{
                                         {"aircraft b737.air", false}, {"aircraft cub.air", true},
                                         {"aircraft dc3.air", false}, {"aircraft zlin.air", true},
                                         {"situation hnd.stn", true}, {"situation kix.stn", false},
                                         {"scenery Scenery\\Base", true}, {"scenery Scenery\\Tokyo1", false},
                                         {"scenery Scenery\\Tokyo2", true}, {"scenery Scenery\\Osaka", true}}));
            if (!fired)
                break;
        }
    }
}

TEST_F(SetApplyTest, CancelAfterTheFirstOfThreeStopsThereAndKeepsWhatWasDone)
{
    const AddonSet noAircraft{{}, {"hnd.stn", "kix.stn"}, {{"Scenery\\Base", "World"},
                                                                     {"Scenery\\Tokyo1", "Tokyo"},
                                                                     {"Scenery\\Tokyo2", "Tokyo"}}};
    const SetPlan plan = PlanSet(noAircraft, addons());
    ASSERT_EQ(plan.Steps(), 3u); // b737, cub, dc3 to sleep
    RecordingProgress progress;
    progress.cancelAfter = 1;
    const ApplyOutcome outcome = ApplyPlan(plan, addons(), progress);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.done, 1u);
    EXPECT_TRUE(outcome.failure.Empty());
    ASSERT_EQ(progress.names.size(), 1u);
    const auto awake = AwakeOnDisk();
    int asleep = 0;
    for (const char* name : {"b737.air", "cub.air", "dc3.air"})
        asleep += awake.at(std::string("aircraft ") + name) ? 0 : 1;
    EXPECT_EQ(asleep, 1);
    EXPECT_FALSE(awake.at("aircraft " + progress.names[0]));
}

} // namespace
