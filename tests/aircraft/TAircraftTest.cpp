// SPDX-License-Identifier: GPL-2.0-or-later
// The aircraft operations against a fake archiver: command lines, the order of the
// file steps, and what every failure leaves on disk.
#include "AircraftTestBed.h"
#include "ImmutableFile.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace aircraft;
using namespace aircrafttest;

namespace {

// Each test has a fresh prefix and a fake archiver that records every command line it is given.
class TAircraftTest : public testing::Test {
protected:
    AircraftTestBed bed;
    FakeArchiver fake;

    // A fake pack that leaves an archive behind, as the archiver does.
    void PackWritesArchive(const std::string& name, int32_t result = 0)
    {
        // The lambda copies name and result, so each call writes the same archive. It writes even
        // when result is nonzero, which models a failed run that leaves a partial archive behind.
        fake.run = [this, name, result](const std::string&) {
            bed.prefix.WriteFile("Garage/" + name + ".lzh", "archive");
            return result;
        };
    }
    // A fake unpack that writes the given files below drive_c.
    void UnpackWrites(const std::vector<std::string>& files, int32_t result = 0)
    {
        // Every listed file is written before result is returned, so a nonzero result models an
        // extraction that failed partway.
        fake.run = [this, files, result](const std::string&) {
            for (const auto& f : files)
                bed.prefix.WriteFile(f, "extracted " + f);
            return result;
        };
    }
};

TEST_F(TAircraftTest, LoadTakesNameFolderAndLayoutFromTheFile)
{
    // The name has two dots; only the last extension is dropped, giving "Bonanza.v35".
    bed.prefix.WriteFile("FSFW/pilots/Bonanza.v35.AIR", RecordAir("Bonanza", 'B'));
    bed.prefix.WriteFile("Garage/cub.air", Fs5Air("Piper Cub"));
    // The second argument says whether the aircraft sleeps, which picks between the pilots folder
    // and the garage.
    const TAircraft available = bed.Load("Bonanza.v35.AIR", false);
    EXPECT_EQ(available.Name, "Bonanza.v35");
    EXPECT_EQ(available.Folder, "C:\\FSFW\\pilots");
    EXPECT_EQ(available.Title, "Bonanza");
    EXPECT_FALSE(available.IsFS5);
    EXPECT_EQ(available.PanelChar, 'B');
    EXPECT_FALSE(available.Sleeping);

    const TAircraft sleeping = bed.Load("cub.air", true);
    EXPECT_EQ(sleeping.Folder, "C:\\Garage");
    EXPECT_TRUE(sleeping.IsFS5);
    EXPECT_EQ(sleeping.Title, "Piper Cub");
    // An FS5 layout gives a panel offset of 0.
    EXPECT_EQ(sleeping.PanelOffset, 0);
    EXPECT_TRUE(sleeping.Sleeping);

    TAircraft missing;
    // A missing ".air" throws rather than returning a half-filled aircraft.
    EXPECT_THROW(missing.Load("gone.air", AircraftTestBed::Folders(), false), platform::FileOpenError);
}

TEST_F(TAircraftTest, PackRunsTheFixedCommandLineThenMovesTheAirAndDeletesTheOriginals)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf", ".SAF", ".taf"});
    // "b737.af" has no character before "af", so the "?af" pattern skips it and it must survive
    // the pack.
    bed.prefix.WriteFile("FSFW/texture/b737.af", "not a texture of it");
    PackWritesArchive("b737");
    TAircraft a = bed.Load("b737.air", false);

    EXPECT_EQ(Said(a.Pack(fake)), "");
    ASSERT_EQ(fake.calls.size(), 1u);
    // The texture wildcard is passed to the archiver as it stands, not expanded first. -m makes
    // the archiver take the packed originals away itself.
    EXPECT_EQ(fake.calls[0], R"(a -m "C:\Garage\b737" "C:\FSFW\pilots\b737.mdl" "C:\FSFW\texture\b737.?af")");
    EXPECT_TRUE(a.Sleeping);
    EXPECT_EQ(a.Folder, "C:\\Garage");
    EXPECT_EQ(bed.FilesIn("Garage"), (std::vector<std::string>{"b737.air", "b737.lzh"}));
    EXPECT_TRUE(bed.FilesIn("FSFW/pilots").empty());
    // Only the non-matching "b737.af" is left in the texture folder.
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), std::vector<std::string>{"b737.af"});
}

TEST_F(TAircraftTest, UnpackListsTheArchiveExtractsMovesTheAirBackAndDeletesTheArchive)
{
    bed.WriteSleeping("b737", "Boeing 737");
    fake.listing = ListingOf({"b737.mdl", "b737.raf"});
    UnpackWrites({"FSFW/pilots/b737.mdl", "FSFW/texture/b737.raf"});
    TAircraft a = bed.Load("b737.air", true);

    EXPECT_EQ(Said(a.Unpack(fake)), "");
    // The listing always comes first, so clashes are checked before anything is extracted.
    // Textures go to the texture folder, models to pilots.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{
                              R"(l "C:\Garage\b737")",
                              R"(e -mgm "C:\Garage\b737" "C:\FSFW\texture\" "*.?af" "C:\FSFW\pilots\" "*.mdl")"}));
    EXPECT_FALSE(a.Sleeping);
    EXPECT_EQ(a.Folder, "C:\\FSFW\\pilots");
    // The ".air" moved out and the archive was deleted, so the garage is empty.
    EXPECT_TRUE(bed.FilesIn("Garage").empty());
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), (std::vector<std::string>{"b737.air", "b737.mdl"}));
}

TEST_F(TAircraftTest, WrongStateDoesNothing)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    TAircraft a = bed.Load("b737.air", false);
    const auto before = bed.Snapshot();
    // Unpack refuses an aircraft that is already awake before it runs any command.
    EXPECT_EQ(Said(a.Unpack(fake)), "it is awake already");
    // Only the flag is changed; no file is moved. Pack refuses on the flag alone.
    a.Sleeping = true;
    EXPECT_EQ(Said(a.Pack(fake)), "it is asleep already");
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(TAircraftTest, FailedPackChangesNothingAndTakesBackAPartialArchive)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    const auto before = bed.Snapshot();
    // The fake writes an archive, then fails with 9. The equal snapshot shows that the partial
    // archive was removed and the originals were kept.
    PackWritesArchive("b737", 9);
    TAircraft a = bed.Load("b737.air", false);
    EXPECT_EQ(Said(a.Pack(fake)), "the archiver could not pack it; nothing was changed");
    EXPECT_FALSE(a.Sleeping);
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(TAircraftTest, AirWithoutModelOrTexturesIsNotPacked)
{
    bed.WriteAvailable("glider", "Glider", "", {});
    // A ".bmp" is not a "?af" texture, so it does not make the aircraft packable.
    bed.prefix.WriteFile("FSFW/texture/glider.bmp", "not a texture of it");
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("glider.air", false);
    EXPECT_EQ(Said(a.Pack(fake)),
              "it has no model (glider.mdl) and no textures (glider.?af), and an archive cannot be empty");
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(bed.Snapshot(), before);

    // Either a model or one texture is enough.
    bed.prefix.WriteFile("FSFW/texture/glider.RAF", "texture");
    // An upper-case "RAF" still counts as a texture, so the extension match ignores case.
    PackWritesArchive("glider");
    EXPECT_EQ(Said(a.Pack(fake)), "");
}

// what names each instance; file is the clash to create, and a trailing slash makes a folder.
struct ClashCase {
    const char* what;
    std::string file;     // below drive_c
    std::string expected; // the file in the way, as the outcome names it
};

class PackClash : public testing::TestWithParam<ClashCase> {};

TEST_P(PackClash, RefusesBeforeTheArchiverAndNamesTheFile)
{
    AircraftTestBed bed;
    FakeArchiver fake;
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    // Files in the way are created before the snapshot, so before includes them, and they must
    // still be there afterwards unchanged.
    if (GetParam().file.back() == '/')
        bed.prefix.MakeFolder(GetParam().file);
    else
        bed.prefix.WriteFile(GetParam().file, "another aircraft's");
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", false);
    const messages::Outcome outcome = a.Pack(fake);
    EXPECT_EQ(outcome.Ended(), messages::Outcome::State::Failed);
    // The outcome names the file in the way as it is spelt on disk, case included.
    EXPECT_EQ(outcome.File(), GetParam().expected);
    EXPECT_NE(Said(outcome).find(GetParam().expected), std::string::npos) << Said(outcome);
    for (const auto& call : fake.calls) // an archive in the way is listed, never added to
        EXPECT_NE(call.front(), 'a') << call;
    EXPECT_FALSE(a.Sleeping);
    EXPECT_EQ(bed.Snapshot(), before);
}

// A clash is an archive or ".air" already in the garage in any case, a folder of the archive's
// name, or a second ".air" in pilots that differs only in case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackClash,
    testing::Values(ClashCase{"archive", "Garage/B737.LZH", "C:\\Garage\\B737.LZH"},
                    ClashCase{"air", "Garage/b737.Air", "C:\\Garage\\b737.Air"},
                    ClashCase{"folder", "Garage/b737.lzh/", "C:\\Garage\\b737.lzh"},
                    ClashCase{"case_variant_in_pilots", "FSFW/pilots/B737.AIR", "C:\\FSFW\\pilots\\B737.AIR"}),
    [](const auto& param) { return std::string(param.param.what); });

class UnpackClash : public testing::TestWithParam<ClashCase> {};

TEST_P(UnpackClash, RefusesBeforeExtractingAndNamesTheFile)
{
    AircraftTestBed bed;
    FakeArchiver fake;
    bed.WriteSleeping("b737", "Boeing 737");
    bed.prefix.WriteFile(GetParam().file, "another aircraft's");
    // The listing gives every member, so clashes are found case-insensitively (b737.SAF against
    // b737.saf), and even for a member of another base name such as cockpit.mdl.
    fake.listing = ListingOf({"b737.mdl", "b737.raf", "b737.SAF", "cockpit.mdl", "readme.txt"});
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", true);
    const messages::Outcome outcome = a.Unpack(fake);
    EXPECT_EQ(outcome.Ended(), messages::Outcome::State::Failed);
    EXPECT_EQ(outcome.File(), GetParam().expected);
    EXPECT_NE(Said(outcome).find(GetParam().expected), std::string::npos) << Said(outcome);
    for (const auto& call : fake.calls)
        EXPECT_NE(call.front(), 'e') << call;
    // A refused unpack leaves the aircraft asleep.
    EXPECT_TRUE(a.Sleeping);
    EXPECT_EQ(bed.Snapshot(), before);
}

// Each case is a file already where extraction or the move of the ".air" would write.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnpackClash,
    testing::Values(ClashCase{"air", "FSFW/pilots/B737.AIR", "C:\\FSFW\\pilots\\B737.AIR"},
                    ClashCase{"model", "FSFW/pilots/b737.Mdl", "C:\\FSFW\\pilots\\b737.Mdl"},
                    ClashCase{"texture_member", "FSFW/texture/b737.saf", "C:\\FSFW\\texture\\b737.saf"},
                    ClashCase{"model_member_of_another_name", "FSFW/pilots/COCKPIT.MDL",
                              "C:\\FSFW\\pilots\\COCKPIT.MDL"},
                    ClashCase{"case_variant_in_garage", "Garage/B737.air", "C:\\Garage\\B737.air"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TAircraftTest, UnpackGoesAheadBesideFilesItWouldNotWrite)
{
    bed.WriteSleeping("b737", "Boeing 737");
    // Not members, or members the extraction skips ("*.?af" wants three characters).
    bed.prefix.WriteFile("FSFW/texture/b737.faf", "another aircraft's");
    bed.prefix.WriteFile("FSFW/texture/readme.txt", "x");
    bed.prefix.WriteFile("FSFW/texture/b737.af", "x");
    // readme.txt and b737.af are listed, but neither "*.mdl" nor "*.?af" takes them, so the files
    // beside them with the same names are no clash.
    fake.listing = ListingOf({"b737.mdl", "b737.raf", "readme.txt", "b737.af"});
    UnpackWrites({"FSFW/pilots/b737.mdl", "FSFW/texture/b737.raf"});
    TAircraft a = bed.Load("b737.air", true);
    EXPECT_EQ(Said(a.Unpack(fake)), "");
    // b737.faf matches "*.?af" but is not a member, so it is neither refused nor overwritten.
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/texture/b737.faf"), "another aircraft's");
    // readme.txt and b737.af were not extracted: the archive stays, holding them.
    EXPECT_EQ(bed.FilesIn("Garage"), std::vector<std::string>{"b737.lzh"});
    // The aircraft counts as awake even though its archive stays.
    EXPECT_FALSE(a.Sleeping);
}

TEST_F(TAircraftTest, UnlistableArchiveIsNotExtracted)
{
    bed.WriteSleeping("b737", "Boeing 737");
    // A failed listing stops the unpack before extraction: there is one call, and nothing else is
    // done.
    fake.listResult = 3;
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", true);
    EXPECT_EQ(Said(a.Unpack(fake)), "the archiver could not unpack b737.lzh; nothing was changed");
    EXPECT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(TAircraftTest, FailedUnpackRemovesOnlyWhatItWrote)
{
    bed.WriteSleeping("b737", "Boeing 737");
    // Files of the same base name that are not in the archive: the pattern clean-up
    // "b737.?af" / "b737.mdl" would take them.
    bed.prefix.WriteFile("FSFW/texture/b737.raf", "another aircraft's texture");
    fake.listing = ListingOf({"b737.mdl", "b737.saf"});
    // Both members are written, then the fake fails with 7.
    UnpackWrites({"FSFW/pilots/b737.mdl", "FSFW/texture/b737.saf"}, 7);
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", true);
    EXPECT_EQ(Said(a.Unpack(fake)), "the archiver could not unpack b737.lzh; nothing was changed");
    EXPECT_TRUE(a.Sleeping);
    // The equal snapshot shows that the two written files are gone while the other aircraft's
    // b737.raf is kept.
    EXPECT_EQ(bed.Snapshot(), before);
}

// The ".air" cannot arrive: a folder of its name appears in the target while the
// archiver runs (after the clash check), which defeats root as well.
TEST_F(TAircraftTest, PackWhoseAirCannotMoveKeepsTheAircraftAvailableAndWhole)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf", ".saf"});
    const auto before = bed.Snapshot();
    // The archive and the folder appear during the archiver's run, after the clash check has
    // passed.
    fake.run = [this](const std::string&) {
        bed.prefix.WriteFile("Garage/b737.lzh", "archive");
        bed.prefix.MakeFolder("Garage/b737.air");
        return 0;
    };
    TAircraft a = bed.Load("b737.air", false);
    EXPECT_EQ(Said(a.Pack(fake)), "a file could not be moved; the aircraft was left as it was");
    EXPECT_FALSE(a.Sleeping);
    EXPECT_EQ(a.Folder, "C:\\FSFW\\pilots");
    auto after = bed.Snapshot();
    // The folder made by the fake is set aside. Everything else matches before, so the new archive
    // was removed and the originals were kept.
    after.erase("Garage/b737.air");
    EXPECT_EQ(after, before);
}

TEST_F(TAircraftTest, UnpackWhoseAirCannotMoveStaysAsleepWithoutLooseFiles)
{
    bed.WriteSleeping("b737", "Boeing 737");
    bed.prefix.WriteFile("FSFW/texture/other.raf", "another aircraft's");
    fake.listing = ListingOf({"b737.mdl", "b737.raf"});
    // The listing call writes nothing and succeeds; only the extraction writes the members and
    // puts a folder where the ".air" must go.
    fake.run = [this](const std::string& commandLine) {
        if (commandLine.front() == 'e') {
            bed.prefix.WriteFile("FSFW/pilots/b737.mdl", "m");
            bed.prefix.WriteFile("FSFW/texture/b737.raf", "t");
            bed.prefix.MakeFolder("FSFW/pilots/b737.air");
        }
        return 0;
    };
    const auto before = bed.Snapshot();
    TAircraft a = bed.Load("b737.air", true);
    EXPECT_EQ(Said(a.Unpack(fake)), "a file could not be moved; the aircraft was left as it was");
    EXPECT_TRUE(a.Sleeping);
    EXPECT_EQ(a.Folder, "C:\\Garage");
    auto after = bed.Snapshot();
    // The extracted model and texture were removed again, and other.raf was kept.
    after.erase("FSFW/pilots/b737.air");
    EXPECT_EQ(after, before);
}

TEST_F(TAircraftTest, PackWhoseOriginalCannotBeDeletedSleepsAndReportsIt)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf"});
    PackWritesArchive("b737");
    TAircraft a = bed.Load("b737.air", false);
    // The flag is set after Load and cleared when stuck goes out of scope, so deleting the model
    // fails even for root.
    ImmutableFile stuck(bed.prefix.HostPath("FSFW/pilots/b737.mdl"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    // The archive and the move of the ".air" succeeded, so the aircraft sleeps, and the outcome
    // reports the original that was left.
    EXPECT_EQ(Said(a.Pack(fake)), "a file could not be deleted after the move; the aircraft is asleep");
    EXPECT_TRUE(a.Sleeping);
    EXPECT_EQ(a.Folder, "C:\\Garage");
    EXPECT_EQ(bed.FilesIn("Garage"), (std::vector<std::string>{"b737.air", "b737.lzh"}));
    // The other originals are still deleted when one of them cannot be.
    EXPECT_FALSE(bed.prefix.Exists("FSFW/texture/b737.raf"));
}

TEST_F(TAircraftTest, UnpackWhoseArchiveCannotBeDeletedIsAvailableAndReportsIt)
{
    bed.WriteSleeping("b737", "Boeing 737");
    fake.listing = ListingOf({"b737.mdl"});
    UnpackWrites({"FSFW/pilots/b737.mdl"});
    TAircraft a = bed.Load("b737.air", true);
    ImmutableFile stuck(bed.prefix.HostPath("Garage/b737.lzh"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    // The files are in place and the ".air" was moved back, so the aircraft is awake, and the
    // outcome reports the archive that stayed.
    EXPECT_EQ(Said(a.Unpack(fake)), "a file could not be deleted after the move; the aircraft is awake");
    EXPECT_FALSE(a.Sleeping);
    EXPECT_EQ(a.Folder, "C:\\FSFW\\pilots");
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/b737.air"));
}

TEST_F(TAircraftTest, DeleteFilesRemovesTheFilesWhereTheAircraftIs)
{
    bed.WriteAvailable("b737", "Boeing 737", "model", {".raf", ".saf"});
    // The same name is both available and asleep. Each DeleteFiles must touch only its own folder.
    bed.WriteSleeping("b737", "Boeing 737 asleep");
    bed.prefix.WriteFile("FSFW/texture/b737.bmp", "kept");
    TAircraft available = bed.Load("b737.air", false);
    TAircraft sleeping = bed.Load("b737.air", true);

    // Deleting a sleeping aircraft takes its archive and ".air" from the garage and leaves the
    // awake copy alone.
    EXPECT_EQ(Said(sleeping.DeleteFiles(fileops::Removal::ToTrash)), "");
    EXPECT_TRUE(bed.FilesIn("Garage").empty());
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/b737.air"));

    EXPECT_EQ(Said(available.DeleteFiles(fileops::Removal::ToTrash)), "");
    EXPECT_TRUE(bed.FilesIn("FSFW/pilots").empty());
    // Only the "?af" textures go; "b737.bmp" is not one of the aircraft's files.
    EXPECT_EQ(bed.FilesIn("FSFW/texture"), std::vector<std::string>{"b737.bmp"});
    // Deleting needs no archiver.
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(TAircraftTest, DeleteFilesLeavesAnAirThatDiffersOnlyInCase)
{
    // "Name.air" would not spell either file exactly and so would take both.
    bed.WriteAvailable("b737", "Boeing 737", "model", {}, ".AIR");
    bed.prefix.WriteFile("FSFW/pilots/B737.air", RecordAir("Another aircraft"));
    bed.prefix.WriteFile("Garage/Cub.Air", RecordAir("Piper Cub"));
    bed.prefix.WriteFile("Garage/Cub.lzh", "archive");
    bed.prefix.WriteFile("Garage/CUB.air", RecordAir("Another sleeping aircraft"));
    // The aircraft are loaded by their exact spellings, so each DeleteFiles must remove just that
    // spelling.
    TAircraft available = bed.Load("b737.AIR", false);
    TAircraft sleeping = bed.Load("Cub.Air", true);
    EXPECT_EQ(Said(available.DeleteFiles(fileops::Removal::ToTrash)), "");
    EXPECT_EQ(Said(sleeping.DeleteFiles(fileops::Removal::ToTrash)), "");
    // B737.air in pilots and CUB.air in the garage are other aircraft's files that differ only in
    // case, and both are kept.
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), std::vector<std::string>{"B737.air"});
    EXPECT_EQ(bed.FilesIn("Garage"), std::vector<std::string>{"CUB.air"});
}

TEST_F(TAircraftTest, UndeletableModelCountsOnlyForFs5Aircraft)
{
    bed.WriteAvailable("rec", "Record layout", "model", {".raf"});
    bed.WriteAvailable("old", "FS5 layout", "model", {".raf"});
    // old.air is overwritten with the FS5 layout, so only old is an FS5 aircraft.
    bed.prefix.WriteFile("FSFW/pilots/old.air", Fs5Air("FS5 layout"));
    TAircraft rec = bed.Load("rec.air", false);
    TAircraft old = bed.Load("old.air", false);
    ImmutableFile recModel(bed.prefix.HostPath("FSFW/pilots/rec.mdl"));
    ImmutableFile oldModel(bed.prefix.HostPath("FSFW/pilots/old.mdl"));
    if (!recModel.Active() || !oldModel.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    // For the record layout a model that cannot be deleted is not reported, and the outcome is
    // empty.
    EXPECT_EQ(Said(rec.DeleteFiles(fileops::Removal::ToTrash)), "");
    // For the FS5 layout the same failure is reported.
    EXPECT_EQ(Said(old.DeleteFiles(fileops::Removal::ToTrash)), "some of its files could not be moved to the trash");
    // The other files went all the same.
    EXPECT_EQ(bed.FilesIn("FSFW/pilots"), (std::vector<std::string>{"old.mdl", "rec.mdl"}));
    // The ".air" files and all the textures went; only the two immutable models remain.
    EXPECT_TRUE(bed.FilesIn("FSFW/texture").empty());
}

} // namespace
