// SPDX-License-Identifier: GPL-2.0-or-later
// The situation catalogue: the fill, and the rules of sleep, wake and delete.
#include "situations/SituationCatalogue.h"
#include "history/UndoHistory.h"
#include "situations/SituationUndo.h"

#include "TempPrefix.h"
#include "UndeletableFile.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace situations;

namespace {

// A situation file as the simulator saves it: four bytes, then the title and its zero.
std::string Stn(const std::string& title)
{
    // The four header bytes are built with an explicit length because they hold a zero byte, where
    // the plain C-string constructor would stop.
    return std::string("\x10\x00\x02\x00", 4) + title + std::string(1, '\0');
}

// Each situation a walk told of, with why it did not come through (English; empty
// when it did).
using Moves = std::vector<std::pair<std::string, std::string>>;
using Deletes = Moves;

// A done outcome maps to an empty string, so a whole walk can be compared with a plain list of
// name and reason pairs.
std::string Why(const messages::Outcome& outcome)
{
    return outcome.IsDone() ? std::string() : messages::English(outcome.Reason());
}

// Passed wherever a working trash is expected: being asked to delete for good fails the test, and
// answering false still keeps the file.
const SituationCatalogue::ConfirmForGood NeverForGood = [](const TSituation&, const std::string& file) {
    ADD_FAILURE() << "asked to delete " << file << " for good";
    return false;
};

class SituationCatalogueTest : public testing::Test {
protected:
    void SetUp() override
    {
        prefix.MakeFolder("FSFW/pilots");
        prefix.MakeFolder("FSFW/Garage");
    }

    void Pilot(const std::string& name) { prefix.WriteFile("FSFW/pilots/" + name, Stn(name)); }
    void Garage(const std::string& name) { prefix.WriteFile("FSFW/Garage/" + name, Stn(name)); }

    // Reads both folders; returns the titles as reported.
    std::vector<std::string> Fill(const std::string& garage = "C:\\FSFW\\Garage")
    {
        // Pilots are read first (false) and the garage second (true), so garage entries come last
        // in `read` and `entries`; `entries` keeps adding across fills until a test clears it.
        catalogue.Reset("C:\\FSFW\\pilots", garage);
        std::vector<std::string> read;
        const auto note = [&](TSituation& entry, const std::string& fileName) {
            EXPECT_EQ(entry.FileName, fileName);
            read.push_back(entry.Title);
            entries.push_back(&entry);
        };
        catalogue.ReadFolder(false, note);
        catalogue.ReadFolder(true, note);
        return read;
    }

    // Returns nullptr for an unknown name, and callers dereference the result, so only names that
    // a fill read may be passed. Where both folders hold the same name, the pilots entry comes
    // first and is the one returned.
    TSituation* Entry(const std::string& fileName) const
    {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const TSituation* e) { return e->FileName == fileName; });
        return found == entries.end() ? nullptr : *found;
    }

    // The returned Report holds `moves` by reference, so the vector has to outlive every call made
    // through it.
    SituationCatalogue::Report Record(Moves& moves)
    {
        return [&moves](TSituation& entry, const messages::Outcome& outcome) {
            moves.emplace_back(entry.FileName, Why(outcome));
        };
    }

    testsupport::TempPrefix prefix;
    SituationCatalogue catalogue;
    std::vector<TSituation*> entries;
};

TEST_F(SituationCatalogueTest, FillReadsBothFoldersAndKnowsWhichSleeps)
{
    Pilot("a.stn");
    Pilot("b.stn");
    Garage("s.stn");
    prefix.WriteFile("FSFW/pilots/notes.txt", "not a situation");
    std::vector<std::string> read = Fill();
    // Only the two pilots titles are sorted, because the test does not fix the order within a
    // folder; the garage title stays third, and notes.txt is not listed at all.
    std::sort(read.begin(), read.begin() + 2);
    EXPECT_EQ(read, (std::vector<std::string>{"a.stn", "b.stn", "s.stn"}));
    EXPECT_EQ(catalogue.AvailableCount(), 2u);
    EXPECT_EQ(catalogue.SleepingCount(), 1u);
    EXPECT_FALSE(catalogue.IsSleeping(*Entry("a.stn")));
    EXPECT_TRUE(catalogue.IsSleeping(*Entry("s.stn")));

    // A fill starts from nothing.
    entries.clear();
    // The second fill gives 2, not 4, so a fill starts from an empty catalogue.
    Fill();
    EXPECT_EQ(catalogue.AvailableCount(), 2u);
}

TEST_F(SituationCatalogueTest, UnreadableFileEndsTheFillNamingIt)
{
    Pilot("a.stn");
    // A fifo is listed as a file, and opening it fails even for root.
    ASSERT_EQ(::mkfifo(prefix.HostPath("FSFW/Garage/bad.stn").c_str(), 0644), 0);
    try {
        Fill();
        ADD_FAILURE() << "the fill went through";
    } catch (const platform::FileOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.stn"), std::string::npos) << error.what();
    }
    // a.stn from pilots was read before the failure and stays; the garage entry never arrived.
    EXPECT_EQ(catalogue.AvailableCount(), 1u);
    EXPECT_EQ(catalogue.SleepingCount(), 0u);
}

// A refused move leaves its file and the walk goes on; the moved entries change sides.
TEST_F(SituationCatalogueTest, SleepRefusesASameNamedFileAndGoesOn)
{
    Pilot("dup.stn");
    Pilot("ok.stn");
    Garage("dup.stn");
    Fill();
    // The garage copy no longer matches, so the move of the pilots dup.stn is refused. Counts
    // afterwards: available 1 (dup), sleeping 2 (the garage dup and ok).
    prefix.WriteFile("FSFW/Garage/dup.stn", "theirs");
    Moves moves;
    catalogue.Sleep({Entry("dup.stn"), Entry("ok.stn")}, Record(moves));
    EXPECT_EQ(moves, (Moves{{"dup.stn", "a file dup.stn is in the garage already and belongs to another situation"},
                            {"ok.stn", ""}}));
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/dup.stn"), "theirs");
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/dup.stn"));
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/ok.stn"));
    EXPECT_TRUE(catalogue.IsSleeping(*Entry("ok.stn")));
    EXPECT_EQ(catalogue.AvailableCount(), 1u);
    EXPECT_EQ(catalogue.SleepingCount(), 2u);

    // And back; an entry already where the walk would take it is passed over.
    moves.clear();
    // Entry("dup.stn") is the pilots entry, which is already awake, so it gets no report at all;
    // only ok.stn moves.
    catalogue.Wake({Entry("dup.stn"), Entry("ok.stn")}, Record(moves));
    EXPECT_EQ(moves, (Moves{{"ok.stn", ""}}));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/ok.stn"), Stn("ok.stn"));
    EXPECT_FALSE(catalogue.IsSleeping(*Entry("ok.stn")));
}

TEST_F(SituationCatalogueTest, FailedMoveEndsTheWalk)
{
    Pilot("a.stn");
    Pilot("b.stn");
    Fill();
    // Without the garage folder the first move fails; b.stn is never tried and gets no report.
    std::filesystem::remove_all(prefix.HostPath("FSFW/Garage"));
    Moves moves;
    catalogue.Sleep({Entry("a.stn"), Entry("b.stn")}, Record(moves));
    EXPECT_EQ(moves, (Moves{{"a.stn", "the file could not be moved"}}));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_FALSE(catalogue.IsSleeping(*Entry("a.stn")));
}

// The garage set to the pilots folder under another spelling: the file is already
// there, and it stays.
TEST_F(SituationCatalogueTest, GarageThatIsThePilotsFolderKeepsTheFile)
{
    Pilot("a.stn");
    // The same folder is spelled in another case, so the sleep reports success and leaves a.stn in
    // place.
    Fill("c:\\fsfw\\PILOTS");
    Moves moves;
    catalogue.Sleep({Entry("a.stn")}, Record(moves));
    EXPECT_EQ(moves, (Moves{{"a.stn", ""}}));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/a.stn"), Stn("a.stn"));
}

TEST_F(SituationCatalogueTest, DeleteGoesOnAfterAFailureAndRemoveDestroysOnlyTheGivenEntries)
{
    Pilot("a.stn");
    Pilot("c.stn");
    Garage("s.stn");
    Fill();
    // The test is skipped where the helper cannot pin the file.
    testsupport::UndeletableFile stuck(prefix.HostPath("FSFW/pilots/a.stn"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable here";
    Deletes deletes;
    // The a.stn failure does not stop s.stn and c.stn, and reports follow the order of the list
    // given.
    catalogue.DeleteFiles({Entry("a.stn"), Entry("s.stn"), Entry("c.stn")}, NeverForGood, Record(deletes));
    EXPECT_EQ(deletes, (Deletes{{"a.stn", "some of its files could not be moved to the trash"},
                                {"s.stn", ""},
                                {"c.stn", ""}}));
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/s.stn"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/c.stn"));
    // Deleting files leaves the entries (a and c still count as available); only Remove takes
    // entries out, and it leaves a.stn listed.
    EXPECT_EQ(catalogue.AvailableCount(), 2u) << "the entries stay until removed";

    catalogue.Remove({Entry("s.stn"), Entry("c.stn")});
    EXPECT_EQ(catalogue.AvailableCount(), 1u);
    EXPECT_EQ(catalogue.SleepingCount(), 0u);
}

TEST_F(SituationCatalogueTest, DeleteGoesToTheTrashAndRestoreListsTheSituationsAgain)
{
    Pilot("a.stn");
    Garage("s.stn");
    Fill();
    Deletes deletes;
    // The returned record of what went to the trash is what Restore takes to put files back into
    // the folder each came from.
    const auto trashed = catalogue.DeleteFiles({Entry("a.stn"), Entry("s.stn")}, NeverForGood, Record(deletes));
    EXPECT_EQ(deletes, (Deletes{{"a.stn", ""}, {"s.stn", ""}}));
    EXPECT_EQ(prefix.ReadFile("../data/Trash/files/s.stn"), Stn("s.stn"));
    catalogue.Remove({Entry("a.stn"), Entry("s.stn")});

    // Find takes the name and whether to look among the sleeping entries; both entries come back
    // with their titles read again.
    EXPECT_EQ(catalogue.Restore(trashed), messages::Outcome::Done());
    ASSERT_NE(catalogue.Find("a.stn", false), nullptr);
    ASSERT_NE(catalogue.Find("s.stn", true), nullptr);
    EXPECT_EQ(catalogue.Find("s.stn", true)->Title, "s.stn");
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/a.stn"), Stn("a.stn"));
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/s.stn"), Stn("s.stn"));
}

TEST_F(SituationCatalogueTest, WithoutATrashTheUserIsAskedAndNoKeepsTheFile)
{
    Pilot("a.stn");
    Pilot("b.stn");
    Fill();
    // XDG_DATA_HOME is pointed at an ordinary file so that no trash folder can be made there.
    const auto blocker = prefix.Root() / "not-a-folder";
    std::ofstream(blocker) << "in the way of the trash";
    ASSERT_EQ(setenv("XDG_DATA_HOME", blocker.c_str(), 1), 0);
    std::vector<std::string> asked;
    Deletes deletes;
    // The callback gets the full path and answers per file: false keeps a.stn and reports it kept,
    // true deletes b.stn for good.
    catalogue.DeleteFiles(
        {Entry("a.stn"), Entry("b.stn")},
        [&](const TSituation&, const std::string& file) {
            asked.push_back(file);
            return file.ends_with("b.stn");
        },
        Record(deletes));
    EXPECT_EQ(asked, (std::vector<std::string>{"C:\\FSFW\\pilots\\a.stn", "C:\\FSFW\\pilots\\b.stn"}));
    EXPECT_EQ(deletes, (Deletes{{"a.stn", "no trash can take C:\\FSFW\\pilots\\a.stn; its files were kept"}, {"b.stn", ""}}));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.stn"));
}

} // namespace

namespace {

TEST_F(SituationCatalogueTest, UndoOfASleepIsAllOrNothingAndRedoSleepsAgain)
{
    Pilot("a.stn");
    Pilot("b.stn");
    Fill();
    catalogue.Sleep({Entry("a.stn"), Entry("b.stn")}, [](TSituation&, const messages::Outcome&) {});
    history::UndoHistory history;
    // The step is recorded after the sleep; `true` marks it as a sleep, which shows in the undo
    // text.
    history.Record(std::make_unique<SituationMoveStep>(catalogue, std::vector<std::string>{"a.stn", "b.stn"}, true));
    EXPECT_EQ(history.UndoText(), "Undo Sleep of 2 Situations");

    // Another program saved a situation of b's name in the pilots folder meanwhile.
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("another b"));
    // The undo is refused as a whole: a.stn was woken first, then put back to sleep when b.stn was
    // blocked, and the blocking path is named.
    const history::StepOutcome refused = history.Undo();
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.blocking, "C:\\FSFW\\pilots\\b.stn");
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/a.stn")) << "a, woken first, went back to sleep";
    EXPECT_EQ(catalogue.SleepingCount(), 2u);

    // With the blocker gone the same undo goes through, and redo puts both back to sleep.
    std::filesystem::remove(prefix.HostPath("FSFW/pilots/b.stn"));
    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/a.stn"), Stn("a.stn"));
    EXPECT_EQ(catalogue.AvailableCount(), 2u);
    ASSERT_TRUE(history.Redo().done);
    EXPECT_EQ(catalogue.SleepingCount(), 2u);
}

TEST_F(SituationCatalogueTest, UndoOfADeletePutsTheFilesBackFromTheTrash)
{
    Pilot("a.stn");
    Garage("s.stn");
    Fill();
    std::vector<TSituation*> chosen{Entry("a.stn"), Entry("s.stn")};
    auto trashed = catalogue.DeleteFiles(chosen, NeverForGood, [](TSituation&, const messages::Outcome&) {});
    catalogue.Remove(chosen);
    history::UndoHistory history;
    // The trash record moves into the step, which then restores the files on undo and deletes them
    // again on redo.
    history.Record(std::make_unique<SituationDeleteStep>(catalogue, std::move(trashed)));
    EXPECT_EQ(history.UndoText(), "Undo Delete of 2 Situations");
    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/s.stn"), Stn("s.stn"));
    EXPECT_TRUE(catalogue.Find("a.stn", false));
    ASSERT_TRUE(history.Redo().done);
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_FALSE(catalogue.Find("s.stn", true));
}

} // namespace

namespace {

// What tells another program's change from our own: our moves keep the folders equal
// to the entries; a file added, removed or renamed outside does not.
TEST_F(SituationCatalogueTest, FoldersMatchTheEntriesUntilAnotherProgramChangesThem)
{
    Pilot("a.stn");
    Pilot("b.stn");
    Garage("s.stn");
    Fill();
    EXPECT_TRUE(catalogue.MatchesFolders());
    catalogue.Sleep({Entry("a.stn")}, [](TSituation&, const messages::Outcome&) {});
    EXPECT_TRUE(catalogue.MatchesFolders()) << "our own sleep";

    const std::pair<const char*, std::function<void()>> outside[] = {
        {"added", [&] { Pilot("c.stn"); }},
        {"removed", [&] { std::filesystem::remove(prefix.HostPath("FSFW/Garage/s.stn")); }},
        {"renamed", [&] {
             std::filesystem::rename(prefix.HostPath("FSFW/pilots/b.stn"), prefix.HostPath("FSFW/pilots/d.stn"));
         }},
        {"moved to the garage", [&] {
             std::filesystem::rename(prefix.HostPath("FSFW/pilots/b.stn"), prefix.HostPath("FSFW/Garage/b.stn"));
         }},
    };
    // Each case first puts the folders back to match the entries: b.stn in pilots, s.stn in the
    // garage, and no c.stn, d.stn or garage b.stn. A change made by one case therefore does not
    // carry into the next.
    for (const auto& [what, change] : outside) {
        SCOPED_TRACE(what);
        Pilot("b.stn");
        Garage("s.stn");
        std::filesystem::remove(prefix.HostPath("FSFW/pilots/c.stn"));
        std::filesystem::remove(prefix.HostPath("FSFW/pilots/d.stn"));
        std::filesystem::remove(prefix.HostPath("FSFW/Garage/b.stn"));
        ASSERT_TRUE(catalogue.MatchesFolders());
        change();
        EXPECT_FALSE(catalogue.MatchesFolders());
    }
}

} // namespace

namespace {

// Tells of each situation begun; answers Cancel once the first is done.
struct CancelAfterFirst : fileops::BatchProgress {
    std::vector<std::string> begun;
    std::size_t total = 0;
    // Indices must arrive in order from zero; `total` keeps the batch size even though only one
    // situation is begun.
    void Begin(std::size_t index, std::size_t count, const std::string& name) override
    {
        EXPECT_EQ(index, begun.size());
        begun.push_back(name);
        total = count;
    }
    // Cancel is checked before each situation after the first, so the first one finishes its move
    // and the rest are left alone.
    bool Cancelled() override { return !begun.empty(); }
};

TEST_F(SituationCatalogueTest, CancelAfterTheFirstOfThreeKeepsThatOneMovedAndTheOthersWhereTheyWere)
{
    for (const char* name : {"a.stn", "b.stn", "c.stn"})
        Pilot(name);
    Fill();
    CancelAfterFirst progress;
    Moves moved;
    // The walk follows the order given (b, a, c), not the folder order, so b.stn is the one moved.
    catalogue.Sleep({Entry("b.stn"), Entry("a.stn"), Entry("c.stn")}, Record(moved), progress);
    EXPECT_EQ(progress.begun, std::vector<std::string>{"b.stn"});
    EXPECT_EQ(progress.total, 3u);
    EXPECT_EQ(moved, (Moves{{"b.stn", ""}}));
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/b.stn"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/c.stn"));
    EXPECT_EQ(catalogue.SleepingCount(), 1u);
}

} // namespace
