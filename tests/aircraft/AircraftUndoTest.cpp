// SPDX-License-Identifier: GPL-2.0-or-later
// Undo and redo of the Aircraft page's steps through the real archiver and a
// temporary trash: all or nothing, and refused once another program changed a file.
#include "AircraftTestBed.h"
#include "aircraft/AircraftUndo.h"
#include "history/UndoHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace aircraft;
using namespace aircrafttest;

namespace {

// Each test works on its own temporary prefix with two available aircraft, read into a catalogue
// that uses the real archiver. When that library is missing, every test is skipped from SetUp.
class AircraftUndoTest : public testing::Test {
protected:
    void SetUp() override
    {
        archiver = RealArchiver();
        if (!archiver)
            GTEST_SKIP() << "libunlha32.so is not built yet";
        catalogue = std::make_unique<AircraftCatalogue>(*archiver);
        bed.WriteAvailable("b737", "Boeing 737", "model b737", {".raf", ".saf"});
        bed.WriteAvailable("cub", "Piper Cub", "model cub", {".raf"});
        // The catalogue is filled through ReadFolder with a callback that does nothing.
        catalogue->ReadFolder(AircraftTestBed::Folders(), false, [](TAircraft&, const std::string&) {});
    }

    // Sleeps both aircraft as the page's button does, and records the step.
    void SleepBoth()
    {
        // Only the aircraft whose outcome is done are put in the recorded step. An ASSERT inside
        // the lambda fails the test but returns only from the lambda, so Sleep still runs for the
        // remaining aircraft.
        std::vector<std::string> moved;
        catalogue->Sleep({catalogue->Find("b737.air", false), catalogue->Find("cub.air", false)},
                         [&](TAircraft& a, const messages::Outcome& outcome) {
                             ASSERT_TRUE(outcome.IsDone()) << messages::English(outcome.Reason());
                             moved.push_back(a.FileName);
                         });
        history.Record(std::make_unique<AircraftMoveStep>(*catalogue, moved, true));
    }

    AircraftTestBed bed;
    archiver::UnlhaLibrary* archiver = nullptr;
    std::unique_ptr<AircraftCatalogue> catalogue;
    history::UndoHistory history;
};

TEST_F(AircraftUndoTest, UndoOfASleepWakesEveryAircraftAndRedoSleepsThemAgain)
{
    // The snapshot taken before the sleep is what the undo must give back, byte for byte and
    // folder for folder.
    const auto available = bed.Snapshot();
    SleepBoth();
    EXPECT_EQ(history.UndoText(), "Undo Sleep of 2 Aircraft");

    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(bed.Snapshot(), available) << "every file back byte for byte";
    EXPECT_FALSE(catalogue->Find("b737.air", false)->Sleeping);

    ASSERT_TRUE(history.Redo().done);
    // Redo again leaves only each aircraft's .air and .lzh in the garage, and pilots is empty,
    // including both models.
    EXPECT_EQ(bed.FilesIn("Garage"), (std::vector<std::string>{"b737.air", "b737.lzh", "cub.air", "cub.lzh"}));
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), std::vector<std::string>{});
}

// An archive changed after the sleep makes the whole undo refuse. The blocking file is named by
// its Windows path, nothing on disk moves, the step stays on top to be tried again, and b737 is
// still found among the sleeping aircraft.
TEST_F(AircraftUndoTest, UndoAfterAnotherProgramChangedAnArchiveRefusesAndChangesNothing)
{
    SleepBoth();
    bed.prefix.WriteFile("Garage/cub.lzh", "replaced by another program");
    const auto before = bed.Snapshot();

    const history::StepOutcome outcome = history.Undo();
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.blocking, "C:\\Garage\\cub.lzh");
    EXPECT_EQ(bed.Snapshot(), before);
    EXPECT_EQ(history.UndoText(), "Undo Sleep of 2 Aircraft") << "the step stays to be tried again";
    EXPECT_TRUE(catalogue->Find("b737.air", true)) << "b737 was not woken either";
}

TEST_F(AircraftUndoTest, UndoOfADeleteRestoresFromTheTrashAndAFileInTheWayRefuses)
{
    const auto before = bed.Snapshot();
    // A predicate that answers false for every aircraft is passed to DeleteFiles.
    const auto never = [](const TAircraft&, const std::string&) { return false; };
    std::vector<TAircraft*> chosen{catalogue->Find("b737.air", false), catalogue->Find("cub.air", false)};
    auto trashed = catalogue->DeleteFiles(chosen, never, [](TAircraft&, const messages::Outcome&) {});
    catalogue->Remove(chosen);
    // The files go to the trash returned by DeleteFiles, and the entries are removed from the
    // catalogue separately. The step is given the trash, so undo can put back both the files and
    // the entries.
    history.Record(std::make_unique<AircraftDeleteStep>(*catalogue, std::move(trashed)));
    EXPECT_EQ(history.UndoText(), "Undo Delete of 2 Aircraft");

    bed.prefix.WriteFile("FSFW/pilots/cub.mdl", "a new model in the way");
    const history::StepOutcome refused = history.Undo();
    EXPECT_FALSE(refused.done);
    // Here the blocking file is reported by its host path, not by its C: path.
    EXPECT_EQ(refused.blocking, bed.prefix.HostPath("FSFW/pilots/cub.mdl").string());
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), std::vector<std::string>{"cub.mdl"}) << "nothing put back";

    std::filesystem::remove(bed.prefix.HostPath("FSFW/pilots/cub.mdl"));
    ASSERT_TRUE(history.Undo().done);
    // Once the file in the way has been removed, the same step succeeds and the prefix matches the
    // snapshot taken before the delete.
    EXPECT_EQ(bed.Snapshot(), before);
    EXPECT_EQ(catalogue->Entries().size(), 2u);

    ASSERT_TRUE(history.Redo().done);
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), std::vector<std::string>{});
    EXPECT_TRUE(catalogue->Entries().empty());
}

TEST_F(AircraftUndoTest, UndoOfAPanelChangeWritesTheOldCharacterBack)
{
    TAircraft* cub = catalogue->Find("cub.air", false);
    const uint8_t before = cub->PanelChar;
    const std::string original = bed.prefix.ReadFile("FSFW/pilots/cub.air");
    ASSERT_EQ(cub->SetPanel('>'), SetPanelResult::Ok);
    history.Record(std::make_unique<AircraftPanelStep>(*catalogue, *cub, before));
    EXPECT_EQ(history.UndoText(), "Undo Panel Change of Piper Cub");

    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/cub.air"), original);
    ASSERT_TRUE(history.Redo().done);
    // The redo wrote '>' into the file, and writing the original bytes back makes the file differ
    // from what the step last wrote, so the undo is refused and names the .air file.
    bed.prefix.WriteFile("FSFW/pilots/cub.air", original); // another program puts its own back
    const history::StepOutcome refused = history.Undo();
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.blocking, "C:\\FSFW\\pilots\\cub.air");
}

} // namespace
