// SPDX-License-Identifier: GPL-2.0-or-later
#include "InstallerTestBed.h"
#include "installer/InstallUndo.h"
#include "installer/Installer.h"
#include "installer/InstallerMessages.h"
#include "installer/Planner.h"
#include "platform/IoFaults.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

using aircrafttest::RecordAir;
using installertest::Stn;
using installertest::Stored;

// Fails only the nth call of one kind, so that what is taken back afterwards runs.
class OneFault {
public:
    OneFault(platform::IoCall kind, int nth)
    {
        platform::SetIoFaultHook([=, seen = 0](platform::IoCall call) mutable {
            return call == kind && ++seen == nth ? EIO : 0;
        });
    }
    ~OneFault() { platform::SetIoFaultHook({}); }
};

class CancelAfter final : public fileops::BatchProgress {
public:
    explicit CancelAfter(std::size_t items) : items_(items) {}
    void Begin(std::size_t, std::size_t, const std::string&) override {}
    bool Cancelled() override { return --items_ == 0; }

private:
    std::size_t items_;
};

class InstallerTest : public testing::Test, public installertest::InstallerTestBed {
protected:
    void SetUp() override
    {
        bed.prefix.WriteFile("FSFW/pilots/C172.AIR", RecordAir("Cessna 172", 'C'));
        bed.prefix.WriteFile("FSFW/pilots/C172.MDL", "old model");
        zip = Zip("c172.zip", {
            Stored("C172/C172.AIR", RecordAir("Cessna 172", 'C')),
            Stored("C172/C172.MDL", "new model"),
            Stored("C172/C172.RAF", "texture"),
            Stored("\x83\x5A\x83\x58\x83\x69.STN", Stn("Flight")),
            Stored("README.TXT", "read me"),
        });
        zipBytes = ReadDownload("c172.zip");
        before = bed.Snapshot();
    }

    Plan Planned(bool replace)
    {
        Plan plan = MakePlan({zip}, Targets(), nullptr, false);
        for (PlanRow& row : plan.rows)
            row.replace = replace;
        return plan;
    }

    void ExpectNothingChanged()
    {
        EXPECT_EQ(bed.Snapshot(), before);
        EXPECT_EQ(ReadDownload("c172.zip"), zipBytes);
        EXPECT_EQ(bed.FilesIn("FSFW/pilots"), (std::vector<std::string>{"C172.AIR", "C172.MDL"}));
        const auto trash = bed.prefix.DataHome() / "Trash" / "files";
        EXPECT_TRUE(!std::filesystem::exists(trash) || std::filesystem::is_empty(trash));
    }

    std::filesystem::path zip;
    std::string zipBytes;
    std::map<std::string, std::string> before;
};

TEST_F(InstallerTest, InstallsWhatGoesReplacesIntoTheTrashAndLeavesTheSource)
{
    const Plan plan = Planned(true);
    const InstallResult result = Install(plan, nullptr);
    ASSERT_TRUE(result.outcome.IsDone()) << messages::English(result.outcome.Reason());
    EXPECT_EQ(result.rows, 2u);
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/C172.MDL"), "new model");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/texture/C172.RAF"), "texture");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/セスナ.STN"), Stn("Flight"));
    EXPECT_FALSE(bed.prefix.Exists("FSFW/pilots/README.TXT")); // documents only when ticked
    ASSERT_EQ(result.trashed.size(), 1u);
    std::ifstream trashed(result.trashed[0].file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trashed), {}), "old model");
    EXPECT_EQ(ReadDownload("c172.zip"), zipBytes);
    // No temporary file of ours is left in any folder.
    for (const char* folder : {"FSFW/pilots", "FSFW/texture"})
        for (const std::string& name : bed.FilesIn(folder))
            EXPECT_FALSE(name.starts_with(".orvik")) << name;
}

TEST_F(InstallerTest, ABlockedRowIsNotInstalledAndTheOthersAre)
{
    const InstallResult result = Install(Planned(false), nullptr);
    ASSERT_TRUE(result.outcome.IsDone());
    EXPECT_EQ(result.rows, 1u); // the situation; the aircraft's model differs
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/C172.MDL"), "old model");
    EXPECT_FALSE(bed.prefix.Exists("FSFW/texture/C172.RAF"));
}

TEST_F(InstallerTest, AFaultAtAnyStepTakesEverythingBack)
{
    // Writes: the staging of the first and the third file. Renames: the trash's move of
    // the old model (the first), the naming of a new file after it (the second and
    // third). Flush: the one flush of the batch.
    const std::pair<platform::IoCall, int> faults[] = {
        {platform::IoCall::Write, 1}, {platform::IoCall::Write, 3},  {platform::IoCall::Sync, 1},
        {platform::IoCall::Rename, 1}, {platform::IoCall::Rename, 2}, {platform::IoCall::Rename, 4},
    };
    for (const auto& [kind, nth] : faults) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " #" << nth);
        InstallResult result;
        {
            OneFault fault(kind, nth);
            result = Install(Planned(true), nullptr);
        }
        EXPECT_EQ(result.outcome.Ended(), messages::Outcome::State::Failed);
        EXPECT_EQ(result.outcome.Reason().Id(), &InstallTakenBack);
        // Names the file in the way: "Can't write C172.RAF: write: Input/output error",
        // or "Can't move C172.MDL to the trash: ...".
        EXPECT_FALSE(result.outcome.File().empty()) << messages::English(result.outcome.Reason());
        ExpectNothingChanged();
    }
}

TEST_F(InstallerTest, CancelTakesEverythingBack)
{
    CancelAfter cancel(2);
    const InstallResult result = Install(Planned(true), nullptr, cancel);
    EXPECT_EQ(result.outcome.Reason().Id(), &InstallCanceled);
    ExpectNothingChanged();
}

TEST_F(InstallerTest, UndoPutsTheReplacedFilesBackAndRedoInstallsAgain)
{
    InstallResult result = Install(Planned(true), nullptr);
    ASSERT_TRUE(result.outcome.IsDone());
    const auto installed = bed.Snapshot();
    InstallStep step(result.rows, result.created, result.trashed);
    EXPECT_EQ(messages::English(step.What()), "Install of 2 Add-ons");

    ASSERT_TRUE(step.Undo().done);
    EXPECT_EQ(bed.Snapshot(), before);
    ASSERT_TRUE(step.Redo().done);
    EXPECT_EQ(bed.Snapshot(), installed);

    // A file changed by another program since is not taken away.
    bed.prefix.WriteFile("FSFW/texture/C172.RAF", "edited since");
    const history::StepOutcome refused = step.Undo();
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.blocking, "C:\\FSFW\\texture\\C172.RAF");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/C172.MDL"), "new model");
}

TEST_F(InstallerTest, AsleepTheAircraftIsPackedByOurArchiverAndTheSituationMoves)
{
    auto* archiver = aircrafttest::RealArchiver();
    if (!archiver)
        GTEST_SKIP() << "libunlha32.so is not built yet";
    const auto pack = Zip("sleep.zip", {Stored("DC3.AIR", RecordAir("Douglas DC-3")), Stored("DC3.MDL", "model"),
                                        Stored("DC3.SAF", "texture"), Stored("NIGHT.STN", Stn("Night"))});
    const Plan plan = MakePlan({pack}, Targets(), archiver, true);
    const InstallResult result = Install(plan, archiver);
    ASSERT_TRUE(result.outcome.IsDone()) << messages::English(result.outcome.Reason());
    EXPECT_EQ(bed.FilesIn("Garage"), (std::vector<std::string>{"DC3.AIR", "DC3.lzh", "NIGHT.STN"}));
    // The sleeping aircraft wakes as any other does.
    aircraft::TAircraft dc3 = bed.Load("DC3.AIR", true);
    ASSERT_TRUE(dc3.Unpack(*archiver).IsDone());
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/DC3.MDL"), "model");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/texture/DC3.SAF"), "texture");
}

} // namespace
} // namespace installer
