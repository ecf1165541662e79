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
#include <string>
#include <utility>
#include <vector>

using namespace aircraft;
using namespace aircrafttest;

namespace {

using Tried = std::vector<std::pair<std::string, TransferResult>>;

class AircraftCatalogueTest : public testing::Test {
protected:
    AircraftTestBed bed;
    FakeArchiver fake;
    AircraftCatalogue catalogue{fake};

    // Reads both folders; returns the file names in the order they were reported.
    std::vector<std::string> Fill()
    {
        std::vector<std::string> read;
        const auto note = [&](TAircraft& entry, const std::string& fileName) {
            EXPECT_EQ(entry.FileName, fileName);
            read.push_back(fileName);
        };
        catalogue.ReadFolder(AircraftTestBed::Folders(), false, note);
        catalogue.ReadFolder(AircraftTestBed::Folders(), true, note);
        return read;
    }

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
        return [&tried](TAircraft& entry, TransferResult result) { tried.emplace_back(entry.Name, result); };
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

    EXPECT_EQ(tried, (Tried{{"a", TransferResult::Ok}, {"b", TransferResult::NameClash}}));
    EXPECT_TRUE(Entry("a")->Sleeping);
    EXPECT_FALSE(Entry("c")->Sleeping);
    EXPECT_EQ(fake.calls.size(), 2u) << "a packed and b's archive listed; c was never tried";
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/c.mdl"));
}

TEST_F(AircraftCatalogueTest, WakeWalkWakesEachInTurn)
{
    bed.WriteSleeping("a", "Alpha");
    bed.WriteSleeping("b", "Bravo");
    Fill();
    fake.listing = ListingOf({});
    Tried tried;
    catalogue.Wake({Entry("b"), Entry("a")}, Record(tried));
    EXPECT_EQ(tried, (Tried{{"b", TransferResult::Ok}, {"a", TransferResult::Ok}}));
    EXPECT_FALSE(Entry("a")->Sleeping);
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), (std::vector<std::string>{"a.air", "b.air"}));

    // An archiver failure ends the walk as well.
    bed.prefix.WriteFile("FSFW/pilots/a.mdl", "model");
    bed.prefix.WriteFile("FSFW/pilots/b.mdl", "model");
    tried.clear();
    fake.run = [](const std::string&) { return 2; };
    catalogue.Sleep({Entry("a"), Entry("b")}, Record(tried));
    EXPECT_EQ(tried, (Tried{{"a", TransferResult::ArchiverFailed}}));
    EXPECT_FALSE(Entry("b")->Sleeping);
}

TEST_F(AircraftCatalogueTest, DeleteWalkGoesOnAfterAFailureAndRemoveDestroysOnlyTheGivenEntries)
{
    bed.WriteAvailable("old", "FS5 layout", "model", {".raf"});
    bed.prefix.WriteFile("FSFW/pilots/old.air", Fs5Air("FS5 layout"));
    bed.WriteAvailable("rec", "Record layout", "model", {".raf"});
    bed.WriteSleeping("zlin", "Zlin 142");
    Fill();
    ImmutableFile stuck(bed.prefix.HostPath("FSFW/pilots/old.mdl"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    Tried tried;
    catalogue.DeleteFiles({Entry("old"), Entry("rec")}, Record(tried));
    EXPECT_EQ(tried, (Tried{{"old", TransferResult::FileError}, {"rec", TransferResult::Ok}}));
    EXPECT_EQ(catalogue.Entries().size(), 3u) << "the entries stay until removed";

    TAircraft* rec = Entry("rec");
    catalogue.Remove({rec});
    ASSERT_EQ(catalogue.Entries().size(), 2u);
    for (const auto& entry : catalogue.Entries())
        EXPECT_NE(entry.get(), rec);
    TAircraft stranger;
    catalogue.Remove({&stranger});
    EXPECT_EQ(catalogue.Entries().size(), 2u);
}

} // namespace
