// SPDX-License-Identifier: GPL-2.0-or-later
// The aircraft catalogue: what a fill reads, and the walks of sleep, wake and delete
// against a fake archiver.
#include "AircraftTestBed.h"
#include "ImmutableFile.h"
#include "aircraft/AircraftCatalogue.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace aircraft;
using namespace aircrafttest;

namespace {

// Each aircraft a walk told of, with why it did not come through (empty when it did).
using Tried = std::vector<std::pair<std::string, std::string>>;

// Confirmation for deleting for good that fails the test if it is ever asked; it answers false, so
// nothing would be deleted even then. Tests that have a trash pass it to prove no file needed the
// question.
const AircraftCatalogue::ConfirmForGood NeverForGood = [](const TAircraft&, const std::string& file) {
    ADD_FAILURE() << "asked to delete " << file << " for good";
    return false;
};

// The names in a folder outside the prefix's drive (the trash), sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    // directory_iterator gives no set order, so the names are sorted to compare with fixed lists.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Members are built in declaration order, so `fake` exists before `catalogue` takes it by
// reference, and `bed` with its prefix exists before either.
class AircraftCatalogueTest : public testing::Test {
protected:
    AircraftTestBed bed;
    FakeArchiver fake;
    AircraftCatalogue catalogue{fake};

    // Reads both folders; returns the file names in the order they were reported.
    std::vector<std::string> Fill()
    {
        std::vector<std::string> read;
        // Checks that the entry handed to the callback carries the same file name that is reported
        // with it.
        const auto note = [&](TAircraft& entry, const std::string& fileName) {
            EXPECT_EQ(entry.FileName, fileName);
            read.push_back(fileName);
        };
        // The flag picks the folder: false reads the pilots folder of available aircraft, true the
        // garage of sleeping ones, so garage names are always reported after pilots names.
        catalogue.ReadFolder(AircraftTestBed::Folders(), false, note);
        catalogue.ReadFolder(AircraftTestBed::Folders(), true, note);
        return read;
    }

    // Linear search by Name; the first match wins, and a miss records a failure and yields
    // nullptr.
    TAircraft* Entry(const std::string& name)
    {
        for (const auto& entry : catalogue.Entries()) {
            if (entry->Name == name)
                return entry.get();
        }
        ADD_FAILURE() << name << " is not in the catalogue";
        return nullptr;
    }

    // A report that records the name and result of each aircraft tried.
    AircraftCatalogue::Report Record(Tried& tried)
    {
        // Captures `tried` by reference, so the vector must outlive every walk that uses this
        // report; Said gives the outcome's text, empty on success.
        return [&tried](TAircraft& entry, const messages::Outcome& outcome) {
            tried.emplace_back(entry.Name, Said(outcome));
        };
    }

    // The fake's pack leaves the archive it is asked for in the garage.
    void PacksWriteArchives()
    {
        fake.run = [this](const std::string& commandLine) {
            const auto start = commandLine.find("C:\\Garage\\") + 10;
            bed.prefix.WriteFile("Garage/" + commandLine.substr(start, commandLine.find('"', start) - start) + ".lzh",
                                 "archive");
            return 0;
        };
    }
};

TEST_F(AircraftCatalogueTest, FillReadsEveryAirFileOfBothFoldersAndTellsEach)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    bed.WriteAvailable("cub", "Piper Cub", "model", {});
    bed.WriteSleeping("zlin", "Zlin 142");
    bed.prefix.WriteFile("FSFW/pilots/notes.txt", "not an aircraft");

    std::vector<std::string> read = Fill();
    // The two pilots files may come in either order, so only those are sorted; zlin, read from the
    // garage afterwards, must stay last.
    std::sort(read.begin(), read.begin() + 2);
    EXPECT_EQ(read, (std::vector<std::string>{"b737.air", "cub.air", "zlin.air"}));
    ASSERT_EQ(catalogue.Entries().size(), 3u);
    EXPECT_FALSE(Entry("b737")->Sleeping);
    EXPECT_EQ(Entry("b737")->Folder, "C:\\FSFW\\pilots");
    EXPECT_TRUE(Entry("zlin")->Sleeping);
    EXPECT_EQ(Entry("zlin")->Folder, "C:\\Garage");
    EXPECT_EQ(Entry("zlin")->Folders.texture, "C:\\FSFW\\texture");

    catalogue.Clear();
    EXPECT_TRUE(catalogue.Entries().empty());
}

TEST_F(AircraftCatalogueTest, FillThatMeetsAnUnreadableFileKeepsWhatWasReadBefore)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    // A named pipe with an .air name in the garage cannot be read as a file, so the second
    // ReadFolder throws after the first has already added b737.
    ASSERT_EQ(mkfifo(bed.prefix.HostPath("Garage/pipe.air").c_str(), 0644), 0);
    EXPECT_THROW(Fill(), platform::FileOpenError);
    ASSERT_EQ(catalogue.Entries().size(), 1u);
    EXPECT_EQ(catalogue.Entries()[0]->Name, "b737");
}

TEST_F(AircraftCatalogueTest, SleepWalkEndsAtTheFirstAircraftThatDoesNotComeThrough)
{
    for (const char* name : {"a", "b", "c"})
        bed.WriteAvailable(name, name, "model", {".raf"});
    bed.WriteSleeping("b", "another b"); // its archive and ".air" stand in b's way
    Fill();
    PacksWriteArchives();
    Tried tried;
    catalogue.Sleep({Entry("a"), Entry("b"), Entry("c")}, Record(tried));

    EXPECT_EQ(tried, (Tried{{"a", ""},
                            {"b", "C:\\Garage\\b.lzh is an archive that holds none of this aircraft's files. "
                                  "Move or rename it first"}}));
    EXPECT_TRUE(Entry("a")->Sleeping);
    EXPECT_FALSE(Entry("c")->Sleeping);
    // Two archiver calls: a's pack, then the listing of the archive already at b's place; the walk
    // ends there, so c is never packed.
    EXPECT_EQ(fake.calls.size(), 2u) << "a's pack and the listing of the archive in b's way; c was never tried";
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/c.mdl"));
}

TEST_F(AircraftCatalogueTest, WakeWalkWakesEachInTurn)
{
    bed.WriteSleeping("a", "Alpha");
    bed.WriteSleeping("b", "Bravo");
    Fill();
    // An empty listing, so the archives hold nothing that stands in the way of waking.
    fake.listing = ListingOf({});
    Tried tried;
    // Given as b then a, and tried in that order, not in catalogue order.
    catalogue.Wake({Entry("b"), Entry("a")}, Record(tried));
    EXPECT_EQ(tried, (Tried{{"b", ""}, {"a", ""}}));
    EXPECT_FALSE(Entry("a")->Sleeping);
    // Only the .air files come back to pilots; the fake writes nothing when it unpacks.
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), (std::vector<std::string>{"a.air", "b.air"}));

    // An archiver failure ends the walk as well.
    bed.prefix.WriteFile("FSFW/pilots/a.mdl", "model");
    bed.prefix.WriteFile("FSFW/pilots/b.mdl", "model");
    tried.clear();
    // A nonzero exit from the archiver counts as a failed pack.
    fake.run = [](const std::string&) { return 2; };
    catalogue.Sleep({Entry("a"), Entry("b")}, Record(tried));
    EXPECT_EQ(tried, (Tried{{"a", "the archiver could not pack it; nothing was changed"}}));
    // b is never tried after a fails, so it stays awake from the wake walk above.
    EXPECT_FALSE(Entry("b")->Sleeping);
}

TEST_F(AircraftCatalogueTest, DeleteWalkGoesOnAfterAFailureAndRemoveDestroysOnlyTheGivenEntries)
{
    bed.WriteAvailable("old", "FS5 layout", "model", {".raf"});
    // Overwrites old.air in the FS5 layout, so the two entries differ in layout.
    bed.prefix.WriteFile("FSFW/pilots/old.air", Fs5Air("FS5 layout"));
    bed.WriteAvailable("rec", "Record layout", "model", {".raf"});
    bed.WriteSleeping("zlin", "Zlin 142");
    Fill();
    // Holds old.mdl immovable while `stuck` lives; where the file system cannot do that the test
    // is skipped.
    ImmutableFile stuck(bed.prefix.HostPath("FSFW/pilots/old.mdl"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    Tried tried;
    // Unlike sleep and wake, the delete walk goes on after old's failure and still trashes rec.
    catalogue.DeleteFiles({Entry("old"), Entry("rec")}, NeverForGood, Record(tried));
    EXPECT_EQ(tried, (Tried{{"old", "some of its files could not be moved to the trash"}, {"rec", ""}}));
    EXPECT_EQ(catalogue.Entries().size(), 3u) << "the entries stay until removed";

    TAircraft* rec = Entry("rec");
    catalogue.Remove({rec});
    ASSERT_EQ(catalogue.Entries().size(), 2u);
    for (const auto& entry : catalogue.Entries())
        EXPECT_NE(entry.get(), rec);
    // An entry the catalogue never held; Remove ignores it and keeps the count.
    TAircraft stranger;
    catalogue.Remove({&stranger});
    EXPECT_EQ(catalogue.Entries().size(), 2u);
}

TEST_F(AircraftCatalogueTest, DeleteGoesToTheTrashAndRestorePutsEveryFileBackByteForByte)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf", ".saf"});
    bed.WriteSleeping("zlin", "Zlin 142");
    // A .bmp with b737's name is not one of its texture extensions (.raf, .saf), so it must stay.
    bed.prefix.WriteFile("FSFW/texture/b737.bmp", "not a texture");
    Fill();
    const auto before = bed.Snapshot();

    Tried tried;
    const auto trashed = catalogue.DeleteFiles({Entry("b737"), Entry("zlin")}, NeverForGood, Record(tried));
    EXPECT_EQ(tried, (Tried{{"b737", ""}, {"zlin", ""}}));
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), std::vector<std::string>{});
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), std::vector<std::string>{"b737.bmp"});
    EXPECT_EQ(bed.FilesIn("Garage"), std::vector<std::string>{});
    // The home trash follows the freedesktop layout: moved files in files, one .trashinfo record
    // per file in info.
    const auto trash = bed.prefix.DataHome() / "Trash";
    EXPECT_EQ(NamesIn(trash / "files"),
              (std::vector<std::string>{"b737.air", "b737.mdl", "b737.raf", "b737.saf", "zlin.air", "zlin.lzh"}));
    // A file manager finds where each came from in its record.
    std::ifstream record(trash / "info" / "b737.mdl.trashinfo");
    std::stringstream text;
    text << record.rdbuf();
    EXPECT_NE(text.str().find("Path=" + bed.prefix.HostPath("FSFW/pilots/b737.mdl").string() + "\n"),
              std::string::npos)
        << text.str();

    // The entries are removed first, so Restore must rebuild them from the restored files; Find
    // looks them up by file name and the sleeping flag.
    catalogue.Remove({Entry("b737"), Entry("zlin")});
    ASSERT_EQ(trashed.size(), 2u);
    EXPECT_EQ(catalogue.Restore(trashed), messages::Outcome::Done());
    ASSERT_NE(catalogue.Find("b737.air", false), nullptr);
    EXPECT_EQ(catalogue.Find("b737.air", false)->Title, "Boeing 737");
    EXPECT_NE(catalogue.Find("zlin.air", true), nullptr);
    EXPECT_EQ(catalogue.Entries().size(), 2u);
    // The whole prefix matches the snapshot taken before the delete, byte for byte.
    EXPECT_EQ(bed.Snapshot(), before);
    EXPECT_TRUE(NamesIn(trash / "files").empty());
    EXPECT_TRUE(NamesIn(trash / "info").empty());
}

TEST_F(AircraftCatalogueTest, RestoreWithAFileInTheWayNamesItAndPutsNothingBack)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    Fill();
    const auto trashed = catalogue.DeleteFiles({Entry("b737")}, NeverForGood, [](TAircraft&, const messages::Outcome&) {});
    catalogue.Remove({Entry("b737")});
    // A new file at b737.raf's old place blocks the restore.
    bed.prefix.WriteFile("FSFW/texture/b737.raf", "a new texture made meanwhile");

    const messages::Outcome restored = catalogue.Restore(trashed);
    EXPECT_EQ(restored.Ended(), messages::Outcome::State::Failed);
    EXPECT_EQ(restored.File(), bed.prefix.HostPath("FSFW/texture/b737.raf").string());
    // The failure is all or nothing: no entry comes back, the pilots folder stays empty, the new
    // texture is untouched and the trash still holds b737's three files.
    EXPECT_TRUE(catalogue.Entries().empty());
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), std::vector<std::string>{});
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/texture/b737.raf"), "a new texture made meanwhile");
    EXPECT_EQ(NamesIn(bed.prefix.DataHome() / "Trash" / "files").size(), 3u);
}

// With no trash to take the files (the home trash cannot be made, and the files lie on
// its file system), the question comes before anything of the aircraft is removed.
TEST_F(AircraftCatalogueTest, WithoutATrashTheUserIsAskedBeforeAnythingIsDeleted)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    bed.WriteAvailable("cub", "Piper Cub", "model", {".raf"});
    Fill();
    // A plain file set as XDG_DATA_HOME makes the home trash impossible to create.
    const auto blocker = bed.prefix.Root() / "not-a-folder";
    std::ofstream(blocker) << "in the way of the trash";
    ASSERT_EQ(setenv("XDG_DATA_HOME", blocker.c_str(), 1), 0);
    const auto before = bed.Snapshot();

    std::vector<std::string> asked;
    // Builds a confirmation that records each file it is asked about and answers `yes`.
    const auto answer = [&](bool yes) {
        return [&asked, yes](const TAircraft&, const std::string& file) {
            asked.push_back(file);
            return yes;
        };
    };
    Tried tried;
    // On a no the walk asks about the first file only, keeps everything and reports why; nothing
    // went to a trash, so the returned list is empty.
    EXPECT_TRUE(catalogue.DeleteFiles({Entry("b737")}, answer(false), Record(tried)).empty());
    EXPECT_EQ(asked, std::vector<std::string>{"C:\\FSFW\\pilots\\b737.air"});
    EXPECT_EQ(tried, (Tried{{"b737", "no trash can take C:\\FSFW\\pilots\\b737.air; its files were kept"}}));
    EXPECT_EQ(bed.Snapshot(), before);

    tried.clear();
    // On a yes cub's files are deleted for good; the list is empty again, since nothing can be
    // restored.
    EXPECT_TRUE(catalogue.DeleteFiles({Entry("cub")}, answer(true), Record(tried)).empty());
    EXPECT_EQ(tried, (Tried{{"cub", ""}}));
    // Only cub's files went; b737's stay after its refused delete.
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), (std::vector<std::string>{"b737.air", "b737.mdl"}));
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), std::vector<std::string>{"b737.raf"});
}

} // namespace

namespace {

TEST_F(AircraftCatalogueTest, FoldersMatchTheEntriesUntilAnotherProgramChangesThem)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    bed.WriteAvailable("cub", "Piper Cub", "model", {});
    bed.WriteSleeping("zlin", "Zlin 142");
    Fill();
    // Right after a fill, the folders match the entries.
    EXPECT_TRUE(catalogue.MatchesFolders(AircraftTestBed::Folders()));
    PacksWriteArchives();
    Tried tried;
    catalogue.Sleep({Entry("cub")}, Record(tried));
    ASSERT_EQ(tried, (Tried{{"cub", ""}}));
    // A sleep done by the catalogue itself changes the folders without breaking the match.
    EXPECT_TRUE(catalogue.MatchesFolders(AircraftTestBed::Folders())) << "our own sleep";
    bed.prefix.WriteFile("FSFW/pilots/cub.mdl", "a model alone is no aircraft");
    // A lone model file is not counted, so the match holds.
    EXPECT_TRUE(catalogue.MatchesFolders(AircraftTestBed::Folders()));

    // Renaming an .air file from outside breaks the match.
    std::filesystem::rename(bed.prefix.HostPath("Garage/zlin.air"), bed.prefix.HostPath("Garage/zlin2.air"));
    EXPECT_FALSE(catalogue.MatchesFolders(AircraftTestBed::Folders()));
}

} // namespace
