// SPDX-License-Identifier: GPL-2.0-or-later
// The journal as the command line keeps it: every command that changes the simulator
// is recorded (also one killed half-way), a journal that cannot be written stops the
// change, and kept versions of the library and the panel set come back byte for byte.
#include "AircraftTestBed.h"
#include "VisBytes.h"
#include "journal/Journal.h"
#include "journal/Versions.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

using namespace aircrafttest;

namespace {

namespace fs = std::filesystem;

// Outcome of one run of the program: `status` is its exit code, or -1 when it did not exit
// normally (as when killed by a signal), so it cannot be mistaken for the program's own codes 0, 1
// and 2.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads a whole host file as raw bytes; a file that cannot be opened gives an empty string rather
// than an error.
std::string ReadHost(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One area record as the library file holds it: the three bytes 1, 0 and `state`, then the area's
// path and its title, each ended by a NUL. SetUp builds a library of two such records, Base with
// state 3 and Tokyo with state 1.
std::string Area(int state, const std::string& areaText, const std::string& title)
{
    return scenerytest::Bytes({1, 0, state}) + areaText + '\0' + title + '\0';
}

class HistoryCommandsTest : public testing::Test {
protected:
    // Each test starts from two available aircraft (cub and dc3, each with a .raf texture), one
    // situation, a two-area library and settings that place the installation at C:\FSFW with its
    // garage at C:\Garage. A second installation is also set up, so `--sim fs5` can show that each
    // installation has its own history.
    void SetUp() override
    {
        bed.WriteAvailable("cub", "Piper Cub", "model of cub", {".raf"});
        bed.WriteAvailable("dc3", "Douglas DC-3", "model of dc3", {".raf"});
        bed.prefix.WriteFile("FSFW/pilots/hnd.stn", std::string("head") + "Haneda" + '\0');
        bed.prefix.WriteFile("FSFW/scenery/world.vis",
                             scenerytest::VisBytes::Canonical("World", "", "",
                                                              Area(3, "Scenery\\Base", "World") +
                                                                  Area(1, "Scenery\\Tokyo", "Tokyo"),
                                                              ""));
        platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
        key.WriteString("FSFWPath", "C:\\FSFW");
        key.WriteString("FSFWGaragePath", "C:\\Garage");
        key.WriteString("FS5Path", "C:\\Fltsim5");
        key.WriteString("FS5GaragePath", "C:\\Fltsim5\\garage");
        key.WriteInteger("SaveOldList", 1);
    }

    // Runs the program with no display at all; arguments are shell words.
    Result Run(const std::string& arguments)
    {
        const fs::path out = bed.prefix.Root() / "stdout";
        const fs::path err = bed.prefix.Root() / "stderr";
        // ORVIK_EXE is a string literal joined to its neighbours at compile time. The arguments go
        // in unquoted so the shell splits them into words. Both output streams go to files in the
        // prefix because std::system returns only the status.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"" ORVIK_EXE "\" " +
                                    arguments + " >\"" + out.string() + "\" 2>\"" + err.string() + "\"";
        const int raw = std::system(command.c_str());
        Result result;
        // WIFEXITED is false when the shell or program died of a signal, and that case becomes -1.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ReadHost(out);
        result.err = ReadHost(err);
        return result;
    }

    QJsonArray History(const std::string& options = {})
    {
        // A failing status is only an EXPECT, so parsing still runs; output that is not JSON gives
        // an empty array, and the caller's size check then fails.
        const Result history = Run("--json history " + options);
        EXPECT_EQ(history.status, 0) << history.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(history.out)).object().value("history").toArray();
    }

    std::string Library() const { return bed.prefix.ReadFile("FSFW/scenery/world.vis"); }

    AircraftTestBed bed;
};

TEST_F(HistoryCommandsTest, EveryWritingCommandIsRecordedAndReadingOnesAreNot)
{
    // The four changes, oldest first; the history lists them newest first, so this two-aircraft
    // sleep ends up at index 3.
    ASSERT_EQ(Run("sleep aircraft cub.air dc3.air").status, 0);
    ASSERT_EQ(Run("sleep scenery Tokyo").status, 0);
    ASSERT_EQ(Run("wake aircraft cub.air").status, 0);
    ASSERT_EQ(Run("set-save mine").status, 0);
    for (const char* reading : {"list", "sets", "set-show mine", "check-garage", "set-apply mine --dry-run",
                                "history", "versions library"})
        ASSERT_EQ(Run(reading).status, 0) << reading;
    // Asked for what is so already: nothing changes, nothing is recorded.
    ASSERT_EQ(Run("wake aircraft cub.air").status, 0);
    const Result failed = Run("wake aircraft nosuch.air");
    ASSERT_EQ(failed.status, 2);

    const QJsonArray entries = History();
    ASSERT_EQ(entries.size(), 4);
    const auto at = [&](int i, const char* key) { return entries[i].toObject().value(key); };
    // Index 0 is the newest entry, the set save. The whole command line is recorded, with the
    // program's name in front.
    EXPECT_EQ(at(0, "command").toString(), "orvik-manager set-save mine");
    EXPECT_EQ(at(1, "command").toString(), "orvik-manager wake aircraft cub.air");
    EXPECT_EQ(at(2, "operation").toString(), "sleep");
    EXPECT_EQ(at(2, "kind").toString(), "scenery");
    EXPECT_EQ(at(2, "first").toString(), "Tokyo");
    // For a multi-add-on entry, `addons` counts what the command named, `done` counts what it
    // finished, and `first` is the display name of the first add-on rather than its file name.
    EXPECT_EQ(at(3, "addons").toInt(), 2);
    EXPECT_EQ(at(3, "done").toInt(), 2);
    EXPECT_EQ(at(3, "first").toString(), "Piper Cub");
    for (const QJsonValue& entry : entries) {
        EXPECT_EQ(entry.toObject().value("state").toString(), "done");
        EXPECT_EQ(entry.toObject().value("origin").toString(), "command");
    }
    EXPECT_EQ(History("--limit 1").size(), 1);
    EXPECT_EQ(History("--sim fs5").size(), 0) << "another installation's history is its own";

    // The files of the sleep, before and after.
    messages::Outcome opened = messages::Outcome::Done();
    // The test opens the same journal file the program wrote. This works because both processes
    // compute DefaultFile() from the same environment.
    auto journal = journal::Journal::Open(journal::Journal::DefaultFile(), opened);
    ASSERT_TRUE(journal);
    std::optional<journal::EntryDetail> detail;
    // The detail of the two-aircraft sleep keeps the files as they were at that change, even
    // though cub was woken later.
    ASSERT_TRUE(journal->Detail(at(3, "id").toInt(), detail).IsDone());
    ASSERT_TRUE(detail);
    // operator[] default-inserts {false, false} for any path the journal did not record. A missing
    // path therefore fails its comparison instead of being passed over.
    std::map<std::string, std::pair<bool, bool>> files; // path: there before, there after
    for (const journal::FileChange& file : detail->files)
        files[file.path] = {file.before.has_value(), file.after.has_value()};
    // Sleep takes cub's model, texture and .air out of the simulator folders (there before, gone
    // after). The garage gains the .air and a .lzh that were not there before.
    EXPECT_EQ(files["C:\\FSFW\\pilots\\cub.mdl"], std::make_pair(true, false));
    EXPECT_EQ(files["C:\\FSFW\\texture\\cub.raf"], std::make_pair(true, false));
    EXPECT_EQ(files["C:\\FSFW\\pilots\\cub.air"], std::make_pair(true, false));
    EXPECT_EQ(files["C:\\Garage\\cub.air"], std::make_pair(false, true));
    EXPECT_EQ(files["C:\\Garage\\cub.lzh"], std::make_pair(false, true));
}

TEST_F(HistoryCommandsTest, AJournalThatCannotBeWrittenStopsTheChange)
{
    fs::create_directories(journal::Journal::DefaultFile().parent_path());
    // Four thousand 'x' bytes are no SQLite database, so the program finds the file damaged when
    // it opens it.
    std::ofstream(journal::Journal::DefaultFile(), std::ios::binary) << std::string(4096, 'x');
    const auto before = bed.Snapshot();
    const Result refused = Run("sleep aircraft cub.air");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("history database " + journal::Journal::DefaultFile().string() + " was damaged"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("moved aside as"), std::string::npos) << refused.err;
    // The damaged file was moved aside, but the change was still refused: every file of the
    // simulator is as it was.
    EXPECT_EQ(bed.Snapshot(), before);
    // The new database takes the next change.
    EXPECT_EQ(Run("sleep aircraft cub.air").status, 0);
    // Only the second sleep is recorded. The refused attempt left no entry, and the moved-aside
    // file is no longer read.
    EXPECT_EQ(History().size(), 1);

    // A database that cannot be opened at all (a folder in its place).
    fs::remove(journal::Journal::DefaultFile());
    // SQLite's write-ahead log and shared-memory side files are removed as well, so nothing from
    // the previous database sits beside the folder.
    fs::remove(journal::Journal::DefaultFile().string() + "-wal");
    fs::remove(journal::Journal::DefaultFile().string() + "-shm");
    fs::create_directories(journal::Journal::DefaultFile());
    // cub is asleep here after the sleep above; the refused wake must leave it asleep.
    const auto asleep = bed.Snapshot();
    const Result unopened = Run("wake aircraft cub.air");
    EXPECT_EQ(unopened.status, 1);
    EXPECT_NE(unopened.err.find("Nothing was changed: the change could not be recorded in the history database " +
                                journal::Journal::DefaultFile().string()),
              std::string::npos)
        << unopened.err;
    EXPECT_EQ(bed.Snapshot(), asleep);
}

TEST_F(HistoryCommandsTest, ARunKilledHalfWayShowsAsInterruptedWithWhatWasDone)
{
    // Forty extra aircraft with 20000-byte models make the set apply slow enough to be killed
    // part-way. Together with cub and dc3 that gives 42 aircraft.
    for (int i = 0; i < 40; ++i)
        bed.WriteAvailable("plane" + std::to_string(i), "Plane " + std::to_string(i),
                           std::string(20000, static_cast<char>('a' + i % 26)), {".raf"});
    // An empty set file, kept beside the settings file under sets/FSFW. Applying it asks for every
    // add-on to be put to sleep.
    fs::create_directories(platform::RegistryKey::SettingsFile().parent_path() / "sets" / "FSFW");
    std::ofstream(platform::RegistryKey::SettingsFile().parent_path() / "sets" / "FSFW" / "none.set");

    // fork and execl, unlike std::system, give the program's own pid with no shell in between, so
    // SIGKILL reaches the program itself.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        // Unsets the same display variables as Run and sends both output streams to /dev/null, so
        // the child's output does not mix with the test's.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(ORVIK_EXE, "orvik-manager", "set-apply", "none", static_cast<char*>(nullptr));
        // _exit runs only if execl fails. It ends the forked copy without running the test
        // process's exit handlers, and the parent then sees the early exit and fails.
        _exit(127);
    }
    // Killed once the journal shows a few aircraft put to sleep.
    bool seen = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls the journal every 2 ms for up to 60 seconds, until at least three add-on rows are
    // marked done.
    while (!seen && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            FAIL() << "the run ended before it could be killed";
        sqlite3* db = nullptr;
        // The file is opened read-only without the create flag, so opening fails until the program
        // has created the database. sqlite3_close and sqlite3_finalize accept a null handle, so
        // the cleanup below runs whether or not the open succeeded.
        if (sqlite3_open_v2(journal::Journal::DefaultFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM entry_addons WHERE done = 1", -1, &stmt, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                seen = sqlite3_column_int(stmt, 0) >= 3;
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The kill is sent even after the deadline, so no child is left running. SIGKILL gives the
    // program no chance to close its entry, so the interrupted state must come from what the
    // journal already holds.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(WIFSIGNALED(status));

    QJsonArray entries = History();
    ASSERT_EQ(entries.size(), 1);
    const QJsonObject killed = entries[0].toObject();
    EXPECT_EQ(killed.value("state").toString(), "interrupted");
    EXPECT_EQ(killed.value("operation").toString(), "set-apply");
    EXPECT_EQ(killed.value("addons").toInt(), 44); // 42 aircraft, a situation, an area
    // The bounds show that the entry kept what was finished before the kill (at least the three
    // seen), not the full 44.
    EXPECT_GE(killed.value("done").toInt(), 3);
    EXPECT_LT(killed.value("done").toInt(), 44);

    // The next run finishes the job and is recorded whole.
    const Result again = Run("set-apply none");
    EXPECT_EQ(again.status, 0) << again.err;
    entries = History();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toObject().value("state").toString(), "done");
    EXPECT_EQ(entries[1].toObject().value("state").toString(), "interrupted");
}

TEST_F(HistoryCommandsTest, ALibraryVersionIsRestoredByteForByteAndTheRestoreCanBeUndone)
{
    const std::string original = Library();
    // Sleeping Tokyo rewrites the library, and the library as it was before is kept as a version.
    ASSERT_EQ(Run("sleep scenery Tokyo").status, 0);
    const std::string asleep = Library();
    ASSERT_NE(asleep, original);
    ASSERT_EQ(Run("delete scenery Tokyo --yes").status, 0);
    const std::string deleted = Library();

    const Result versions = Run("versions library");
    ASSERT_EQ(versions.status, 0);
    // Newest first: the library before the delete, then the one before the sleep.
    ASSERT_EQ(std::count(versions.out.begin(), versions.out.end(), '\n'), 2) << versions.out;
    // The second line is the version kept before the sleep, which is the original library. The id
    // is its text up to the first tab.
    const std::string first = versions.out.substr(versions.out.find('\n') + 1);
    const std::string id = first.substr(0, first.find('\t'));
    EXPECT_NE(first.find("C:\\FSFW\\scenery\\world.vis"), std::string::npos) << first;

    const Result dry = Run("restore library " + id + " --dry-run");
    EXPECT_EQ(dry.status, 0) << dry.err;
    // A dry run names the one difference, Tokyo added back, and does not write the library.
    EXPECT_EQ(dry.out, "add\tscenery\tScenery\\Tokyo\tTokyo\n");
    EXPECT_EQ(Library(), deleted);

    const Result restored = Run("restore library " + id);
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(Library(), original);

    // The restore kept what it replaced: restoring that undoes it.
    const Result after = Run("versions library");
    // The newest version is now the deleted-state library, which the restore kept before
    // overwriting it.
    const std::string newest = after.out.substr(0, after.out.find('\t'));
    EXPECT_EQ(Run("restore library " + newest).status, 0);
    EXPECT_EQ(Library(), deleted);
    const QJsonArray entries = History();
    // Four entries: sleep, delete, then the two restores, newest first.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].toObject().value("operation").toString(), "restore");
    EXPECT_EQ(entries[1].toObject().value("command").toString(), QString::fromStdString("orvik-manager restore library " + id));

    // Each bad request exits with 2 and does not change the library: an unknown id, an id that is
    // not a number, a kind that is not library, a limit that is not a number, and `--limit` on a
    // command that does not take it.
    EXPECT_EQ(Run("restore library 999").status, 2);
    EXPECT_EQ(Run("restore library x").status, 2);
    EXPECT_EQ(Run("restore scenery " + id).status, 2);
    EXPECT_EQ(Run("history --limit many").status, 2);
    EXPECT_EQ(Run("list --limit 3").status, 2);
    EXPECT_EQ(Library(), deleted);
}

TEST_F(HistoryCommandsTest, UndoReversesTheLastChangesOneByOneUnlessAFileIsNoLongerAsTheyLeftIt)
{
    // The simulator's own files, without the library's backup (a save's by-product).
    const auto simulator = [&] {
        // Keeps only the paths under FSFW and drops the .bk$ backups, so comparing with the
        // original checks only what the changes and undos touched.
        auto files = bed.Snapshot();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("FSFW") || file.first.ends_with(".bk$");
        });
        return files;
    };
    const auto original = simulator();
    ASSERT_EQ(Run("sleep aircraft cub.air").status, 0);
    ASSERT_EQ(Run("sleep scenery Tokyo").status, 0);
    const std::string left = Library();

    // Another program wrote the library since: the undo names it and changes nothing.
    bed.prefix.WriteFile("FSFW/scenery/world.vis", left + "x");
    const auto changed = bed.Snapshot();
    const Result refused = Run("undo");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The last change cannot be undone: C:\\FSFW\\scenery\\world.vis is no longer as the "
                               "change left it."),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(bed.Snapshot(), changed);

    // Putting the exact bytes back makes the undo possible again.
    bed.prefix.WriteFile("FSFW/scenery/world.vis", left);
    const Result first = Run("undo");
    EXPECT_EQ(first.status, 0) << first.err;
    // The first undo reversed the scenery sleep, the newest change. This second one wakes cub,
    // which the cub sleep took away.
    const Result second = Run("undo");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "awake\taircraft\tcub.air\tPiper Cub\n");
    EXPECT_EQ(simulator(), original);

    const Result none = Run("undo");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("No recorded change of this simulator is left to undo."), std::string::npos) << none.err;
    const QJsonArray entries = History();
    // Sleep, sleep and two undos. Neither the refused undo nor the one with nothing left adds an
    // entry.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].toObject().value("operation").toString(), "undo");
    EXPECT_EQ(entries[0].toObject().value("first").toString(), "Piper Cub");
}

TEST_F(HistoryCommandsTest, APanelSetVersionShowsWhatItWouldChangeAndIsRestoredByteForByte)
{
    const std::string now = "; panels\r\n0\tCESSNA\tCessna Skylane\r\n6\tMYPANEL\tMine\r\n";
    const std::string kept = "; panels\r\n0\tCESSNA\tCessna 182\r\n7\tOTHER\tTheirs\r\n";
    bed.prefix.WriteFile("FSFW/panels/panelset.fs6", now);
    {
        // A version as a save of the panel set keeps it.
        messages::Outcome opened = messages::Outcome::Done();
        auto journal = journal::Journal::Open(journal::Journal::DefaultFile(), opened);
        ASSERT_TRUE(journal);
        // The version is keyed by the prefix's canonical root and C:\FSFW, so the program, run on
        // the same prefix, finds it as its own.
        const journal::Installation here{fs::weakly_canonical(bed.prefix.Root()).string(), "C:\\FSFW"};
        ASSERT_TRUE(journal::Versions(*journal)
                        .Keep(here, journal::PanelSetKind, "C:\\FSFW\\panels\\panelset.fs6", kept, std::nullopt)
                        .IsDone());
    }
    const Result versions = Run("versions panels");
    ASSERT_EQ(versions.status, 0) << versions.err;
    const std::string id = versions.out.substr(0, versions.out.find('\t'));
    EXPECT_NE(versions.out.find("C:\\FSFW\\panels\\panelset.fs6"), std::string::npos) << versions.out;

    const Result dry = Run("restore panels " + id + " --dry-run");
    EXPECT_EQ(dry.status, 0) << dry.err;
    // Entries are matched by number. Panel 0 changed its title, 7 exists only in the kept version
    // and 6 only in the current file, and they are reported in that order.
    EXPECT_EQ(dry.out, "change\tpanel\t0\tCESSNA\nadd\tpanel\t7\tOTHER\nremove\tpanel\t6\tMYPANEL\n");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/panels/panelset.fs6"), now);

    const Result restored = Run("restore panels " + id);
    EXPECT_EQ(restored.status, 0) << restored.err;
    // The restored file is compared byte for byte, CRLF line ends included.
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/panels/panelset.fs6"), kept);
    EXPECT_EQ(Run("undo").status, 0);
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/panels/panelset.fs6"), now);
}

} // namespace
