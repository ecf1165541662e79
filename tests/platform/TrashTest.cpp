// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/Trash.h"

#include "platform/TrashFolders.h"
#include "TempPrefix.h"
#include "UndeletableFile.h"

#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Reads the file in binary mode, so zero bytes and high bytes compare exactly.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The error_code overload makes a missing folder give an empty set instead of throwing, so "empty
// trash" checks also hold before the trash folders exist.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t Mode(const fs::path& path)
{
    // lstat reports a link itself, not its target; the zeroed stat makes a failed call give mode
    // 0.
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode;
}

std::string PathLine(const fs::path& info)
{
    std::smatch match;
    const std::string text = Read(info);
    // Captures the value of a Path line that sits between two newlines, as written after the
    // header; gives an empty string when there is no such line.
    return std::regex_search(text, match, std::regex("\nPath=([^\n]*)\n")) ? match[1].str() : "";
}

// A test cannot mount a file system, so it says itself which folders lie on which:
// below each volume root, its own device with that root as top folder; elsewhere,
// the device of the home trash.
class FakeVolumes final : public TrashVolumes {
public:
    // Device reported for every folder outside the added volumes; it stands for the file system of
    // the home trash.
    static constexpr dev_t HomeDevice = 1;

    void AddVolume(const fs::path& root, dev_t device) { volumes_[root.string()] = device; }

    // Folders under a registered root get that volume's device; all others get HomeDevice.
    std::optional<dev_t> DeviceOf(const fs::path& folder) const override
    {
        const auto volume = Find(folder);
        return volume ? volume->second : HomeDevice;
    }

    // Paths below no registered root have no top folder, so only the home trash can take them.
    std::optional<fs::path> TopDirOf(const fs::path& path) const override
    {
        const auto volume = Find(path);
        return volume ? std::optional<fs::path>(volume->first) : std::nullopt;
    }

private:
    // Picks the longest root that equals the path or is followed in it by "/". So "/r/volume1"
    // matches "/r/volume1/a" but not "/r/volume10/a", and a nested root beats the one holding it.
    std::optional<std::pair<std::string, dev_t>> Find(const fs::path& path) const
    {
        std::optional<std::pair<std::string, dev_t>> best;
        const std::string text = path.string();
        for (const auto& [root, device] : volumes_) {
            if ((text == root || text.starts_with(root + "/")) && (!best || root.size() > best->first.size()))
                best = std::make_pair(root, device);
        }
        return best;
    }

    // Keyed by root text; AddVolume for a root already present replaces its device.
    std::map<std::string, dev_t> volumes_;
};

class TrashTest : public ::testing::Test {
protected:
    // Declared first because the members below are initialised from it.
    testsupport::TempPrefix prefix;
    // Canonical, so expected paths match what the trash code writes after resolving any links in
    // the temporary folder.
    const fs::path root = fs::canonical(prefix.Root());
    const fs::path homeTrash = root / "data" / "Trash";
    // Per-volume trash folders carry the effective user id in their names.
    const std::string uid = std::to_string(geteuid());
    FakeVolumes volumes;
};

TEST_F(TrashTest, TheHomeTrashFollowsXdgDataHome)
{
    EXPECT_EQ(HomeTrashFolder(), prefix.DataHome() / "Trash");
    setenv("XDG_DATA_HOME", "relative/data", 1); // ignored, as the base directory rules say
    // The fallback lies below the prefix root, which serves as HOME in these tests.
    EXPECT_EQ(HomeTrashFolder(), prefix.Root() / ".local" / "share" / "Trash");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(HomeTrashFolder(), prefix.Root() / ".local" / "share" / "Trash");
}

TEST_F(TrashTest, ARestoreThroughTheRecordPutsEveryFileBackByteForByte)
{
    std::string binary;
    // Since 7 is odd, i * 7 runs through all 256 byte values, and the 70000 bytes exceed 64 KiB.
    for (int i = 0; i < 70000; ++i)
        binary.push_back(static_cast<char>(i * 7));
    const std::map<std::string, std::string> files {
        {"FSFW/pilots/c172.air", binary},
        {"FSFW/pilots/c172.mdl", std::string("model\0\0\xff", 8)},
        {"FSFW/texture/c172.0af", ""},
        {"FSFW/pilots/flight.stn", "situation"},
    };
    for (const auto& [relative, content] : files)
        prefix.WriteFile(relative, content);
    // Made read-only so the restore can be checked to keep the mode (0440 below).
    fs::permissions(prefix.HostPath("FSFW/pilots/flight.stn"), fs::perms::owner_read | fs::perms::group_read);

    std::vector<TrashEntry> entries;
    // These are typed in another case than on disk; the trash keeps the host's own names, both in
    // files and in the record's original path.
    for (const char* winPath : {"C:\\FSFW\\PILOTS\\C172.AIR", "C:\\FSFW\\pilots\\c172.mdl", "C:\\FSFW\\texture\\c172.0af",
                                "C:\\FSFW\\pilots\\flight.stn"}) {
        const TrashResult result = MoveToTrash(winPath);
        ASSERT_TRUE(result.Ok()) << winPath << ": " << result.reason;
        entries.push_back(result.entry);
    }
    for (const auto& [relative, content] : files)
        EXPECT_FALSE(prefix.Exists(relative)) << relative;
    EXPECT_EQ(Names(homeTrash / "files"), (std::set<std::string> {"c172.air", "c172.mdl", "c172.0af", "flight.stn"}));
    EXPECT_EQ(entries[0].file, homeTrash / "files" / "c172.air");
    EXPECT_EQ(entries[0].info, homeTrash / "info" / "c172.air.trashinfo");
    EXPECT_EQ(entries[0].original, root / "drive_c" / "FSFW" / "pilots" / "c172.air");
    EXPECT_EQ(Read(entries[0].file), binary);
    // The record holds the absolute host path unescaped, since it has no character that needs
    // escaping, and a date to the second.
    EXPECT_TRUE(std::regex_match(Read(entries[0].info),
                                 std::regex("\\[Trash Info\\]\nPath=" + entries[0].original.string()
                                            + "\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")));

    for (const TrashEntry& entry : entries) {
        const RestoreResult restored = RestoreFromTrash(entry.info);
        ASSERT_TRUE(restored.Ok()) << entry.info;
        EXPECT_EQ(restored.original, entry.original);
    }
    for (const auto& [relative, content] : files)
        EXPECT_EQ(prefix.ReadFile(relative), content) << relative;
    EXPECT_EQ(Mode(prefix.HostPath("FSFW/pilots/flight.stn")) & 0777, 0440u);
    // A successful restore removes both the file from files and its record from info.
    EXPECT_TRUE(Names(homeTrash / "files").empty());
    EXPECT_TRUE(Names(homeTrash / "info").empty());
}

TEST_F(TrashTest, TakenNamesGetANumberBeforeTheExtension)
{
    // Each copy after the first finds its name taken and gets .2, then .3, inserted before the
    // extension.
    for (const char* content : {"first", "second", "third"}) {
        prefix.WriteFile("FSFW/pilots/c172.air", content);
        ASSERT_TRUE(MoveToTrash("C:\\FSFW\\pilots\\c172.air").Ok());
    }
    // An entry another program left without its record keeps its name all the same.
    fs::create_directories(homeTrash / "files");
    // Without an extension the number is appended, giving readme.2, whose record is
    // readme.2.trashinfo; no readme.trashinfo appears.
    std::ofstream(homeTrash / "files" / "readme") << "orphan";
    prefix.WriteFile("readme", "mine");
    const TrashResult readme = MoveToTrash("C:\\readme");
    ASSERT_TRUE(readme.Ok());

    EXPECT_EQ(Names(homeTrash / "files"),
              (std::set<std::string> {"c172.air", "c172.2.air", "c172.3.air", "readme", "readme.2"}));
    EXPECT_EQ(Names(homeTrash / "info"), (std::set<std::string> {"c172.air.trashinfo", "c172.2.air.trashinfo",
                                                                 "c172.3.air.trashinfo", "readme.2.trashinfo"}));
    EXPECT_EQ(Read(homeTrash / "files" / "c172.2.air"), "second");
    EXPECT_EQ(Read(readme.entry.file), "mine");

    // The original path is free again after the third copy was trashed, so the second copy can go
    // back there.
    ASSERT_TRUE(RestoreFromTrash(homeTrash / "info" / "c172.2.air.trashinfo").Ok());
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/c172.air"), "second");
}

TEST_F(TrashTest, OddNamesAreRecordedEscapedAndComeBackUnderTheirOwnName)
{
    // Host names are UTF-8: "表" is E8 A1 A8.
    const std::string name = "My Plane 100%+\xe8\xa1\xa8.air";
    const fs::path file = prefix.WriteFile("FS 5/pilots/" + name, "plane");

    // With no volumes added, the fake reports the home device for everything, so the home trash
    // takes the file.
    const TrashResult result = MoveHostFileToTrash(file, volumes);
    ASSERT_TRUE(result.Ok()) << result.reason;
    // The trashed file keeps the raw UTF-8 name; only the record escapes it, including "+" as %2B
    // and "%" as %25.
    EXPECT_EQ(result.entry.file.filename(), name);
    EXPECT_EQ(PathLine(result.entry.info), root.string() + "/drive_c/FS%205/pilots/My%20Plane%20100%25%2B%E8%A1%A8.air");

    ASSERT_TRUE(RestoreFromTrash(result.entry.info).Ok());
    EXPECT_EQ(prefix.ReadFile("FS 5/pilots/" + name), "plane");
}

// Which trash takes a file on another file system, by what its top folder holds.
struct VolumeCase {
    // Printed with failures and written as the file's content, so each case's file is recognised
    // after its restore.
    const char* what;
    // Sets up the top folder before the file is trashed.
    std::function<void(const fs::path& topDir)> prepare;
    const char* trash; // relative to the top folder; "$uid" stands for the user id
};

// Nothing there gives .Trash-$uid, and a sticky .Trash gives .Trash/$uid. A .Trash without the
// sticky bit, or one that is a link, is passed over for .Trash-$uid.
TEST_F(TrashTest, AFileOnAnotherFileSystemGoesToThatVolumesTrash)
{
    const auto sharedTrash = [](const fs::path& top, fs::perms perms) {
        fs::create_directory(top / ".Trash");
        fs::permissions(top / ".Trash", perms);
    };
    const std::vector<VolumeCase> cases {
        {"nothing there", [](const fs::path&) {}, ".Trash-$uid"},
        {"the administrator's .Trash", [&](const fs::path& top) { sharedTrash(top, fs::perms::all | fs::perms::sticky_bit); },
         ".Trash/$uid"},
        {".Trash without the sticky bit", [&](const fs::path& top) { sharedTrash(top, fs::perms::all); }, ".Trash-$uid"},
        {".Trash as a link to a sticky folder",
         [&](const fs::path& top) {
             fs::create_directory(top / "elsewhere");
             fs::permissions(top / "elsewhere", fs::perms::all | fs::perms::sticky_bit);
             fs::create_directory_symlink("elsewhere", top / ".Trash");
         },
         ".Trash-$uid"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const VolumeCase& c = cases[i];
        // Each case gets its own top folder and a device (10, 11, ...) unlike HomeDevice, so the
        // home trash never shares its file system.
        const fs::path top = root / ("volume" + std::to_string(i));
        volumes.AddVolume(top, static_cast<dev_t>(10 + i));
        const fs::path file = top / "fsfw" / "pilots" / "a.air";
        fs::create_directories(file.parent_path());
        c.prepare(top);
        std::ofstream(file) << c.what;

        const TrashResult result = MoveHostFileToTrash(file, volumes);

        ASSERT_TRUE(result.Ok()) << c.what << ": " << result.reason;
        const std::string trashName = std::regex_replace(c.trash, std::regex("\\$uid"), uid);
        const fs::path trash = top / trashName;
        EXPECT_EQ(result.entry.file, trash / "files" / "a.air") << c.what;
        // The mask 07777 includes the sticky and set-id bits, so the user's own folder must be
        // exactly 0700, even inside a world-writable .Trash.
        EXPECT_EQ(Mode(trash) & 07777, 0700u) << c.what;
        // Relative to the top folder, as the per-volume trash is to keep it.
        EXPECT_EQ(PathLine(result.entry.info), "fsfw/pilots/a.air") << c.what;
        EXPECT_FALSE(fs::exists(homeTrash / "files" / "a.air")) << c.what;

        ASSERT_TRUE(RestoreFromTrash(result.entry.info).Ok()) << c.what;
        EXPECT_EQ(Read(file), c.what);
    }
}

TEST_F(TrashTest, AVolumeWhoseTrashCannotBeUsedTakesNothing)
{
    // The trash field is unused here; both cases must end in NoTrash.
    const std::vector<VolumeCase> cases {
        // Anyone who can write to the medium could have put this link there.
        {".Trash-$uid is a link", [&](const fs::path& top) {
             fs::create_directory(top / "mine");
             fs::create_directory_symlink("mine", top / (".Trash-" + uid));
         }, ""},
        {".Trash-$uid is a file", [&](const fs::path& top) { std::ofstream(top / (".Trash-" + uid)) << "x"; }, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path top = root / ("volume" + std::to_string(i));
        volumes.AddVolume(top, static_cast<dev_t>(10 + i));
        const fs::path file = top / "a.stn";
        fs::create_directories(top);
        std::ofstream(file) << "flight";
        cases[i].prepare(top);

        const TrashResult result = MoveHostFileToTrash(file, volumes);

        EXPECT_EQ(result.failure, TrashFailure::NoTrash) << cases[i].what;
        EXPECT_EQ(Read(file), "flight") << cases[i].what;
        // In the link case nothing may be written into the link's target. In the file case
        // top/mine does not exist and Names gives an empty set.
        EXPECT_TRUE(Names(top / "mine").empty()) << cases[i].what;
    }
    // A top folder nobody can write to (here: not a folder at all, which stops root too).
    const fs::path file = prefix.WriteFile("FSFW/pilots/b.stn", "flight");
    std::ofstream(root / "not a folder") << "x";
    // Reports device 1 only for the home trash folder itself and 20 for every other folder, so the
    // file's folder looks foreign to the home trash. It names a regular file as the top folder,
    // where no volume trash can be made.
    struct TopIsAFile final : TrashVolumes {
        fs::path home, top;
        std::optional<dev_t> DeviceOf(const fs::path& folder) const override { return folder == home ? 1 : 20; }
        std::optional<fs::path> TopDirOf(const fs::path&) const override { return top; }
    } topIsAFile;
    topIsAFile.home = homeTrash;
    topIsAFile.top = root / "not a folder";
    const TrashResult result = MoveHostFileToTrash(file, topIsAFile);
    EXPECT_EQ(result.failure, TrashFailure::NoTrash);
    EXPECT_EQ(Read(file), "flight");
}

TEST_F(TrashTest, WithoutAHomeTrashTheHomesFilesFindNoTrash)
{
    // A file where the data folder belongs makes the home trash impossible to create.
    std::ofstream(prefix.DataHome()) << "a file where the data folder belongs";
    // Puts the file on the home's own device; the last check shows no per-volume trash was made at
    // the prefix root instead.
    volumes.AddVolume(root, FakeVolumes::HomeDevice); // the home's file system, its top folder the prefix
    const fs::path file = prefix.WriteFile("FSFW/pilots/c172.air", "plane");

    const TrashResult result = MoveHostFileToTrash(file, volumes);

    EXPECT_EQ(result.failure, TrashFailure::NoTrash);
    EXPECT_EQ(Read(file), "plane");
    EXPECT_FALSE(fs::exists(root / (".Trash-" + uid)));
}

// Tests run as root, where permission bits stop nothing: the folder is made immutable
// as well, which stops every change to its entries.
TEST_F(TrashTest, AFileInAFolderThatCannotChangeStaysAndLeavesNoRecord)
{
    const fs::path file = prefix.WriteFile("FSFW/pilots/c172.air", "plane");
    const fs::path folder = file.parent_path();
    // The home trash exists beforehand, so its empty info and files folders show that nothing was
    // left behind.
    ASSERT_TRUE(PrepareHomeTrash());
    // Read and search only: removing an entry needs write permission on the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    testsupport::UndeletableFile frozen(folder);
    if (geteuid() == 0 && !frozen.Active()) {
        // Gives write permission back before skipping, so the temporary prefix can still be
        // removed.
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "the file system cannot make a folder unchangeable here";
    }

    const TrashResult result = MoveToTrash("C:\\FSFW\\pilots\\c172.air");

    EXPECT_EQ(result.failure, TrashFailure::Immovable);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(Read(file), "plane");
    EXPECT_TRUE(Names(homeTrash / "info").empty());
    EXPECT_TRUE(Names(homeTrash / "files").empty());
}

TEST_F(TrashTest, NothingToTrashIsSaidSo)
{
    prefix.MakeFolder("FSFW/pilots");
    // A missing file, a folder and a path on an unmapped drive are all NoFile, and the folder is
    // left in place.
    EXPECT_EQ(MoveToTrash("C:\\FSFW\\pilots\\none.air").failure, TrashFailure::NoFile);
    EXPECT_EQ(MoveToTrash("C:\\FSFW\\pilots").failure, TrashFailure::NoFile);
    EXPECT_EQ(MoveToTrash("Q:\\a.air").failure, TrashFailure::NoFile);
    EXPECT_TRUE(fs::is_directory(prefix.HostPath("FSFW/pilots")));
}

// A same-device answer for a file that really lies on another file system (a bind
// mount looks like that): the rename fails, and the file's own volume takes it.
TEST_F(TrashTest, WhenTheHomeTrashCannotBeReachedTheVolumesTrashTakesTheFile)
{
    // mkdtemp replaces the XXXXXX in place, which works because a std::string's data() is
    // writable.
    std::string shm = "/dev/shm/orvik-trash-XXXXXX";
    struct stat shmStat {}, rootStat {};
    // Skips unless /dev/shm exists, lies on another device than the prefix, and takes a new
    // folder.
    if (stat("/dev/shm", &shmStat) != 0 || stat(root.c_str(), &rootStat) != 0 || shmStat.st_dev == rootStat.st_dev
        || !mkdtemp(shm.data()))
        GTEST_SKIP() << "no second file system at /dev/shm";
    // Its destructor removes the temporary folder even when an ASSERT ends the test early.
    struct Cleanup {
        fs::path path;
        ~Cleanup() { std::error_code ec; fs::remove_all(path, ec); }
    } cleanup {shm};
    // Claims every folder is on device 1, so the home trash is tried first. It names the /dev/shm
    // folder as top folder for the fallback.
    struct AllOnHome final : TrashVolumes {
        fs::path top;
        std::optional<dev_t> DeviceOf(const fs::path&) const override { return 1; }
        std::optional<fs::path> TopDirOf(const fs::path&) const override { return top; }
    } allOnHome;
    allOnHome.top = shm;
    const fs::path file = fs::path(shm) / "a.stn";
    std::ofstream(file) << "flight";

    const TrashResult result = MoveHostFileToTrash(file, allOnHome);

    ASSERT_TRUE(result.Ok()) << result.reason;
    // The file lands in .Trash-$uid under the /dev/shm folder, not in the home trash.
    EXPECT_EQ(result.entry.file, fs::path(shm) / (".Trash-" + uid) / "files" / "a.stn");
    EXPECT_TRUE(Names(homeTrash / "info").empty());
    EXPECT_TRUE(Names(homeTrash / "files").empty());
    ASSERT_TRUE(RestoreFromTrash(result.entry.info).Ok());
    EXPECT_EQ(Read(file), "flight");
}

class RestoreTest : public TrashTest {
protected:
    // An ASSERT failing here ends the test before its body runs.
    void SetUp() override
    {
        prefix.WriteFile("FSFW/pilots/c172.air", "plane");
        const TrashResult result = MoveToTrash("C:\\FSFW\\pilots\\c172.air");
        ASSERT_TRUE(result.Ok());
        // The trashed file, its record and its original path, used by every test below.
        entry = result.entry;
    }

    // The refusal changed nothing: the entry is still in the trash with its record.
    void ExpectEntryKept()
    {
        EXPECT_EQ(Read(entry.file), "plane");
        EXPECT_TRUE(fs::exists(entry.info));
    }

    TrashEntry entry;
};

TEST_F(RestoreTest, AFileNowAtTheOriginalPathIsNotReplaced)
{
    // Something written at the original path after trashing.
    prefix.WriteFile("FSFW/pilots/c172.air", "newer plane");
    const RestoreResult result = RestoreFromTrash(entry.info);
    // The refusal names the path that is taken.
    EXPECT_EQ(result.failure, RestoreFailure::OriginalTaken);
    EXPECT_EQ(result.file, entry.original);
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/c172.air"), "newer plane");
    ExpectEntryKept();
}

TEST_F(RestoreTest, AnEntryGoneFromTheTrashIsNamed)
{
    fs::remove(entry.file);
    RestoreResult result = RestoreFromTrash(entry.info);
    // With the record still present, the failure names the original path.
    EXPECT_EQ(result.failure, RestoreFailure::TrashedFileGone);
    EXPECT_EQ(result.file, entry.original);
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/c172.air"));

    fs::remove(entry.info); // emptied by a file manager
    // With the record gone as well, the failure names the record's own path.
    result = RestoreFromTrash(entry.info);
    EXPECT_EQ(result.failure, RestoreFailure::TrashedFileGone);
    EXPECT_EQ(result.file, entry.info);
}

TEST_F(RestoreTest, AFolderGoneSinceIsNamedAndNotMade)
{
    fs::remove_all(prefix.HostPath("FSFW/pilots"));
    const RestoreResult result = RestoreFromTrash(entry.info);
    EXPECT_EQ(result.failure, RestoreFailure::FolderGone);
    // Names the missing parent folder; the restore does not create it.
    EXPECT_EQ(result.file, entry.original.parent_path());
    EXPECT_FALSE(prefix.Exists("FSFW/pilots"));
    ExpectEntryKept();
}

TEST_F(RestoreTest, ADamagedRecordIsRefused)
{
    // Records with no Path, with a bad escape, and with a relative path that climbs out with "..".
    for (const char* record : {"[Trash Info]\nDeletionDate=2024-05-01T14:03:09\n", "[Trash Info]\nPath=/a%zz\n",
                               "[Trash Info]\nPath=../../etc/passwd\n"}) {
        // trunc replaces the whole record with the text.
        std::ofstream(entry.info, std::ios::trunc) << record;
        const RestoreResult result = RestoreFromTrash(entry.info);
        EXPECT_EQ(result.failure, RestoreFailure::DamagedRecord) << record;
        EXPECT_EQ(result.file, entry.info);
        ExpectEntryKept();
    }
    // A path that is not a record in info is refused the same way.
    EXPECT_EQ(RestoreFromTrash(entry.file).failure, RestoreFailure::DamagedRecord); // not a record's path
}

} // namespace
