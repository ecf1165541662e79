// SPDX-License-Identifier: GPL-2.0-or-later
// The program run with a command, as a script runs it: the real executable on a
// throw-away prefix, without a display, checked by its files, its output and its exit
// status.
#include "AircraftTestBed.h"
#include "VisBytes.h"
#include "platform/Registry.h"
#include "platform/InstallationLock.h"
#include "session/Session.h"
#include "session/WriterLock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace aircrafttest;

namespace {

// One finished run of the program: status holds its exit code, or -1 when it did not exit
// normally; out and err hold everything it wrote to each stream.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads a host file whole and in binary, so code page 932 and UTF-8 bytes pass through unchanged;
// a file that cannot be opened yields an empty string.
std::string ReadHost(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "Tokyo" in katakana: code page 932 in the files, UTF-8 on the terminal.
const std::string TokyoCp932 = "\x83\x67\x81\x5B\x83\x4C\x83\x87\x81\x5B";
// Tests compare the program's output against this form, so a match shows that titles read from the
// files were converted before printing.
const std::string TokyoUtf8 = "\xE3\x83\x88\xE3\x83\xBC\xE3\x82\xAD\xE3\x83\xA7\xE3\x83\xBC";

// SetUp fills the prefix with three aircraft, one situation and a scenery library but writes no
// settings; each test decides whether the program finds any.
class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The last argument lists texture extensions: cub and dc3 have one texture each, zlin two,
        // so zlin's .0af shows whether every texture is packed away and brought back.
        bed.WriteAvailable("cub", "Piper Cub", "model of cub", {".raf"});
        bed.WriteAvailable("zlin", TokyoCp932 + " Zlin", "model of zlin", {".raf", ".0af"});
        bed.WriteAvailable("dc3", "Douglas DC-3", "model of dc3", {".raf"});
        // A situation file whose title, after a four-character head, ends with a NUL; the list
        // test expects Haneda as its title.
        bed.prefix.WriteFile("FSFW/pilots/hnd.stn", std::string("head") + "Haneda" + '\0');
        // Builds one library entry: three bytes, the third of which differs (3 for World, 1 for
        // Tokyo), then the area text and the title, each ended by a NUL.
        const auto area = [](int state, const std::string& areaText, const std::string& title) {
            return scenerytest::Bytes({1, 0, state}) + areaText + '\0' + title + '\0';
        };
        // Two areas: World, which the scenery test may only sleep with --yes, and Tokyo, whose
        // title is stored in code page 932.
        bed.prefix.WriteFile("FSFW/scenery/world.vis",
                             scenerytest::VisBytes::Canonical("World", "", "",
                                                              area(3, "Scenery\\Base", "World") +
                                                                  area(1, "Scenery\\Tokyo", TokyoCp932),
                                                              ""));
    }

    // Tests that call this get folders for both simulators; the commands act on C:\FSFW with its
    // garage C:\Garage. Tests that skip it see how the program behaves without settings.
    void WriteSettings()
    {
        // As the window leaves them after a confirmed Preference dialog and a close.
        platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
        // The window values are not needed by the commands (a later test stores the folders
        // alone), but they are written so the settings look as a real session leaves them.
        key.WriteInteger("WindowTop", 120);
        key.WriteInteger("WindowLeft", 366);
        key.WriteInteger("WindowHeight", 547);
        key.WriteString("FSFWPath", "C:\\FSFW");
        key.WriteString("FSFWGaragePath", "C:\\Garage");
        key.WriteString("FS5Path", "C:\\Fltsim5");
        key.WriteString("FS5GaragePath", "C:\\Fltsim5\\garage");
        key.WriteInteger("SaveOldList", 1);
    }

    // Runs the program with no display at all; arguments are shell words.
    Result Run(const std::string& arguments)
    {
        // The streams go to files under the prefix root rather than to pipes, so both are read
        // only after the run has ended.
        const std::filesystem::path out = bed.prefix.Root() / "stdout";
        const std::filesystem::path err = bed.prefix.Root() / "stderr";
        // With no display variables set, a run passes only if the command never needs a display.
        // The arguments are pasted in unquoted so the shell splits them; callers quote a title in
        // single quotes, so 'Piper Cub' stays one word.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"" ORVIK_EXE "\" " +
                                    arguments + " >\"" + out.string() + "\" 2>\"" + err.string() + "\"";
        const int raw = std::system(command.c_str());
        Result result;
        // std::system returns a wait status: an exit with 2 gives status 2, and anything other
        // than a normal exit gives -1, which no test expects.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = ReadHost(out);
        result.err = ReadHost(err);
        return result;
    }

    // Built fresh for each test; Snapshot takes the whole prefix so that a test can prove a run
    // changed nothing.
    AircraftTestBed bed;
};

// No settings are written here: help and version must work before the first start.
TEST_F(CommandLineTest, HelpPrintsTheUsageAndNeedsNoSettings)
{
    const Result help = Run("--help");
    EXPECT_EQ(help.status, 0);
    // Only the usage block is compared. find gives the start of the first blank line and +1 keeps
    // its first newline, so text after the block may change; if the output had no blank line, npos
    // + 1 wraps to 0 and the empty result fails the test.
    EXPECT_EQ(help.out.substr(0, help.out.find("\n\n") + 1),
              "orvik-manager [--sim fs95|fs5] [--json] COMMAND [ARGS]\n"
              "  list [aircraft|situations|scenery]     one line per add-on: state, kind, file, title\n"
              "  sleep|wake KIND NAME...                KIND: aircraft, situation, scenery\n"
              "  delete KIND NAME... --yes              moves the add-ons' files to the trash\n"
              "  sets                                   the sets of the simulator\n"
              "  set-save NAME | set-apply NAME [--dry-run] | set-show NAME | set-delete NAME\n"
              "  check-garage                           tests the garage's archives, changes nothing\n"
              "  install FILE... [--asleep] [--replace] [--dry-run]\n"
              "                                         installs the add-ons in archives or folders\n"
              "  history [--limit N]                    the changes recorded, newest first\n"
              "  versions library|panels                the versions kept of the library or the panel set\n"
              "  restore library|panels ID [--dry-run]  puts a kept version back (itself a recorded change)\n"
              "  undo                                   reverses the last recorded change of the simulator\n"
              "  --list-prefixes                        the Wine prefixes holding FS95 or FS 5.1\n"
              "  --help, --version\n");
    const Result version = Run("--version");
    EXPECT_EQ(version.status, 0);
    // rfind at position 0 tests a prefix: it returns 0 only when the output starts with
    // "orvik-manager ".
    EXPECT_EQ(version.out.rfind("orvik-manager ", 0), 0u) << version.out;
}

TEST_F(CommandLineTest, WithoutSettingsACommandSaysHowToMakeThem)
{
    // Without settings the command is refused with the usage status 2, and nothing is printed to
    // stdout.
    const Result result = Run("list");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("start orvik-manager once"), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
}

// The first start's Preference dialog stores the folders; the window place follows only
// when the window closes. The commands need the folders alone.
TEST_F(CommandLineTest, CommandsWorkOnceThePreferenceDialogHasStoredTheFolders)
{
    // Stores what the dialog stores: the FS95 folders, the default FS5 folders and a flag, but no
    // window values, unlike WriteSettings.
    session::Session().StorePreferences(
        {{"C:\\FSFW", "C:\\Garage"}, session::Session::DefaultFolders(session::Simulator::Fs5), true});
    const Result list = Run("list aircraft");
    EXPECT_EQ(list.status, 0) << list.err;
    // Columns are separated by tabs: state, kind, file, title.
    EXPECT_NE(list.out.find("awake\taircraft\tcub.air\tPiper Cub\n"), std::string::npos) << list.out;
    const Result sleep = Run("sleep aircraft cub.air");
    EXPECT_EQ(sleep.status, 0) << sleep.err;
    // Sleeping packs the aircraft into an archive named after its file in the garage, so cub.air
    // gives Garage/cub.lzh.
    EXPECT_TRUE(bed.prefix.Exists("Garage/cub.lzh"));
}

TEST_F(CommandLineTest, UsageErrorsExitWithTwoAndChangeNothing)
{
    WriteSettings();
    // Comparing snapshots proves that no refused command touched a file, including delete, which
    // is refused only for the missing --yes.
    const auto before = bed.Snapshot();
    // Each entry breaks a different rule: an unknown kind, a missing name, an unknown simulator,
    // an unknown add-on, no --yes, an option the command does not take, a missing set name, an
    // unknown command.
    for (const char* arguments : {"list planes", "sleep aircraft", "sleep boat cub.air", "--sim fs98 list",
                                  "wake aircraft nosuch.air", "delete aircraft cub.air", "list --dry-run",
                                  "set-apply", "frobnicate --json"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments << ": " << result.err;
        EXPECT_FALSE(result.err.empty()) << arguments;
    }
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(CommandLineTest, ListWritesOneLinePerAddOnWithTitlesInUtf8)
{
    WriteSettings();
    const Result result = Run("list");
    EXPECT_EQ(result.status, 0) << result.err;
    // zlin's title is read in code page 932 and must arrive here as UTF-8.
    EXPECT_NE(result.out.find("awake\taircraft\tzlin.air\t" + TokyoUtf8 + " Zlin\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("awake\tsituation\thnd.stn\tHaneda\n"), std::string::npos);
    EXPECT_NE(result.out.find("awake\tscenery\tScenery\\Tokyo\t" + TokyoUtf8 + "\n"), std::string::npos);

    const Result json = Run("--json list aircraft");
    EXPECT_EQ(json.status, 0);
    // With a kind given, the JSON addons array holds only that kind: three aircraft, namely cub,
    // zlin and dc3.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out));
    const QJsonArray addons = document.object().value(QStringLiteral("addons")).toArray();
    EXPECT_EQ(addons.size(), 3);
    for (const QJsonValue& addon : addons)
        EXPECT_EQ(addon.toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("aircraft"));
}

TEST_F(CommandLineTest, SleepAndWakeByFileNameInAnyCaseOrByTitle)
{
    WriteSettings();
    // CUB.AIR matches cub.air whatever the case, and the quoted title names zlin; the output lines
    // follow the order of the arguments.
    const Result sleep = Run("sleep aircraft CUB.AIR '" + TokyoUtf8 + " Zlin'");
    EXPECT_EQ(sleep.status, 0) << sleep.err;
    EXPECT_EQ(sleep.out, "asleep\taircraft\tcub.air\tPiper Cub\nasleep\taircraft\tzlin.air\t" + TokyoUtf8 + " Zlin\n");
    EXPECT_TRUE(bed.prefix.Exists("Garage/cub.lzh"));
    // Sleeping removes every texture, including zlin's second one.
    EXPECT_FALSE(bed.prefix.Exists("FSFW/texture/zlin.0af"));

    const Result wake = Run("wake aircraft Zlin.Air");
    EXPECT_EQ(wake.status, 0) << wake.err;
    // Waking brings the texture back with its content, not just its name.
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/texture/zlin.0af"), "texture zlin.0af");
    EXPECT_FALSE(bed.prefix.Exists("Garage/zlin.lzh"));
}

TEST_F(CommandLineTest, TitleSharedByTwoAddOnsIsRefusedNamingBothFiles)
{
    WriteSettings();
    // A second aircraft with the same title makes 'Piper Cub' ambiguous; the program must refuse
    // with 2 and sleep neither.
    bed.WriteAvailable("cub2", "Piper Cub", "model of cub2", {".raf"});
    const auto before = bed.Snapshot();
    const Result result = Run("sleep aircraft 'Piper Cub'");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("cub.air"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("cub2.air"), std::string::npos) << result.err;
    EXPECT_EQ(bed.Snapshot(), before);
}

TEST_F(CommandLineTest, FailureReportsWhatWasDoneAndExitsWithOne)
{
    WriteSettings();
    // No model and no textures: the archiver has nothing to pack.
    bed.prefix.WriteFile("FSFW/pilots/bare.air", bed.prefix.ReadFile("FSFW/pilots/cub.air"));
    // The names are taken in turn: cub is slept, bare fails, and dc3 is left awake, so the run
    // stops at the first failure. Status 1 marks a failure after work began, unlike 2 for usage
    // errors.
    const Result result = Run("sleep aircraft cub.air bare.air dc3.air");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "asleep\taircraft\tcub.air\tPiper Cub\n");
    EXPECT_NE(result.err.find("bare.air: it has no model"), std::string::npos) << result.err;
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/dc3.mdl"));
}

TEST_F(CommandLineTest, SceneryChangesAreSavedWithTheBackup)
{
    WriteSettings();
    const std::string original = bed.prefix.ReadFile("FSFW/scenery/world.vis");
    // The C++ literal holds two backslashes and the shell reduces them to one, so the argument
    // reaches the program as scenery\tokyo and matches Scenery\Tokyo regardless of case.
    const Result result = Run("sleep scenery scenery\\\\tokyo");
    EXPECT_EQ(result.status, 0) << result.err;
    // Before world.vis is rewritten, its earlier content is kept byte for byte as world.bk$.
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/scenery/world.bk$"), original);
    EXPECT_NE(Run("list scenery").out.find("asleep\tscenery\tScenery\\Tokyo"), std::string::npos);
    // The default area asks for --yes, as the page asks before it sleeps.
    EXPECT_EQ(Run("sleep scenery World").status, 2);
    // --yes is accepted before the kind as well as after the names.
    EXPECT_EQ(Run("sleep --yes scenery World").status, 0);
}

TEST_F(CommandLineTest, DeleteMovesTheFilesOfEachAddOnToTheTrashAndTheAreaFromTheSavedLibrary)
{
    WriteSettings();
    // delete needs --yes, and its output line starts with "deleted" in place of a state.
    const Result result = Run("delete aircraft dc3.air --yes");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "deleted\taircraft\tdc3.air\tDouglas DC-3\n");
    for (const char* name : {"FSFW/pilots/dc3.air", "FSFW/pilots/dc3.mdl", "FSFW/texture/dc3.raf"})
        EXPECT_FALSE(bed.prefix.Exists(name)) << name;
    for (const char* name : {"dc3.air", "dc3.mdl", "dc3.raf"})
        EXPECT_TRUE(std::filesystem::exists(bed.prefix.DataHome() / "Trash" / "files" / name)) << name;
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/cub.air"));

    const std::string original = bed.prefix.ReadFile("FSFW/scenery/world.vis");
    // Scenery can also be named by its title; the UTF-8 argument matches the converted title.
    EXPECT_EQ(Run("delete scenery '" + TokyoUtf8 + "' --yes").status, 0);
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/scenery/world.bk$"), original);
    // After the delete only the Base area is left in the library.
    EXPECT_EQ(Run("list scenery").out, "awake\tscenery\tScenery\\Base\tWorld\n");
}

// Nobody is there to ask whether a file may be deleted for good: where no trash can
// take it, the add-on keeps its files and the command fails.
TEST_F(CommandLineTest, DeleteKeepsAFileNoTrashCanTakeAndFails)
{
    WriteSettings();
    // The trash only: the history beside it in the data folder takes the change.
    std::filesystem::create_directories(bed.prefix.DataHome());
    // A plain file named Trash blocks the trash folder, while the data folder itself stays
    // writable for the history.
    std::ofstream(bed.prefix.DataHome() / "Trash") << "in the way of the trash";
    const Result result = Run("delete situation hnd.stn --yes");
    EXPECT_EQ(result.status, 1);
    // Nothing is reported as deleted because the file was kept.
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find("hnd.stn: no trash can take C:\\FSFW\\pilots\\hnd.stn; its files were kept"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/hnd.stn"));
}

// Two aircraft put to sleep by the program itself, then one archive damaged (a stored
// byte changed: its CRC no longer matches) and the other's ".air" removed. The findings
// are the command's output, not a failure; the check changes nothing.
TEST_F(CommandLineTest, CheckGarageReportsTheFindingsAndExitsWithZero)
{
    WriteSettings();
    // Archives made by the program itself are the known good starting point.
    ASSERT_EQ(Run("sleep aircraft cub.air dc3.air").status, 0);
    std::string bytes = bed.prefix.ReadFile("Garage/cub.lzh");
    const std::size_t at = bytes.find("model of cub");
    ASSERT_NE(at, std::string::npos) << "the model was expected to be stored as it is";
    // Changing one byte of the stored data leaves the headers intact, so the archive still opens
    // but the member fails its CRC.
    bytes[at] = 'X';
    bed.prefix.WriteFile("Garage/cub.lzh", bytes);
    // The garage keeps a sleeping aircraft's .air beside its archive; removing dc3's leaves
    // dc3.lzh without one.
    std::filesystem::remove(bed.prefix.HostPath("Garage/dc3.air"));
    const auto before = bed.Snapshot();

    const Result text = Run("check-garage");
    // Findings alone do not make the status nonzero; only a check that cannot run does.
    EXPECT_EQ(text.status, 0) << text.err;
    // 2 archives but only 1 .air, because cub.air is still there; then one tab-separated line per
    // finding.
    EXPECT_EQ(text.out, "2 archives tested, 1 .air files; damaged 1, archives without .air 1, .air without archive 0, "
                        "archives without the aircraft's files 0\n"
                        "damaged\tcub.lzh\tcub.mdl\tCRC error\n"
                        "archive-without-air\tdc3.lzh\n");

    const Result json = Run("--json check-garage");
    EXPECT_EQ(json.status, 0) << json.err;
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    // The JSON form carries the same counts and one object per finding.
    EXPECT_EQ(document.value("archives").toInt(), 2);
    EXPECT_EQ(document.value("airFiles").toInt(), 1);
    const QJsonArray findings = document.value("findings").toArray();
    ASSERT_EQ(findings.size(), 2);
    EXPECT_EQ(findings[0].toObject().value("finding").toString(), "damaged");
    EXPECT_EQ(findings[0].toObject().value("member").toString(), "cub.mdl");
    EXPECT_EQ(findings[1].toObject().value("file").toString(), "dc3.lzh");
    // The check wrote nothing, not even to the damaged archive.
    EXPECT_EQ(bed.Snapshot(), before);

    // Without its garage the check cannot run.
    std::filesystem::remove_all(bed.prefix.HostPath("Garage"));
    const Result missing = Run("check-garage");
    // A missing garage is a failure (1), not a usage error.
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("C:\\Garage does not exist"), std::string::npos) << missing.err;
}

TEST_F(CommandLineTest, SetSavedAndAppliedTwiceThenADamagedSetIsRefusedUntouched)
{
    WriteSettings();
    ASSERT_EQ(Run("sleep aircraft dc3.air").status, 0);
    // The set records which add-ons are awake at this moment, here with dc3 asleep.
    const Result save = Run("set-save 'no dc3'");
    EXPECT_EQ(save.status, 0) << save.err;
    EXPECT_EQ(Run("sets").out, "no dc3\n");
    ASSERT_EQ(Run("wake aircraft dc3.air").status, 0);
    ASSERT_EQ(Run("sleep aircraft cub.air").status, 0);

    // The dry run prints the plan and changes nothing: cub.lzh is still in the garage.
    const Result dry = Run("set-apply 'no dc3' --dry-run");
    EXPECT_EQ(dry.status, 0);
    // In the order the run takes: sleeps first, to make room.
    EXPECT_EQ(dry.out, "sleep\taircraft\tdc3.air\tDouglas DC-3\nwake\taircraft\tcub.air\tPiper Cub\n");
    EXPECT_TRUE(bed.prefix.Exists("Garage/cub.lzh"));

    const Result apply = Run("set-apply 'no dc3'");
    EXPECT_EQ(apply.status, 0) << apply.err;
    EXPECT_TRUE(bed.prefix.Exists("Garage/dc3.lzh"));
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/cub.mdl"));
    const auto after = bed.Snapshot();
    // Applying the set again finds nothing to do, says so on stderr and still exits with 0.
    const Result again = Run("set-apply 'no dc3'");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.err.find("nothing to change"), std::string::npos) << again.err;
    EXPECT_EQ(bed.Snapshot(), after);

    // Sets are kept beside the settings file, under sets/FSFW/ and the set's name with ".set".
    const std::filesystem::path file =
        platform::RegistryKey::SettingsFile().parent_path() / "sets" / "FSFW" / "no dc3.set";
    const std::string damaged = "aircraft\tcub.air\naircraft\tzlin.air\tEXTRA\n";
    std::ofstream(file, std::ios::binary) << damaged;
    const Result refused = Run("set-apply 'no dc3'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(file.string()), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("line 2"), std::string::npos) << refused.err;
    // set-save refuses as well, so the damaged file keeps what was written to it.
    EXPECT_EQ(Run("set-save 'no dc3'").status, 1);
    EXPECT_EQ(ReadHost(file), damaged);
    EXPECT_EQ(bed.Snapshot(), after);
}

// Another run (here the test itself) changes the simulator: a command that would
// change it too waits, says so, gives up naming the other run and changes nothing;
// commands that only read take no lock and run at once.
TEST_F(CommandLineTest, WhileAnotherRunWritesACommandThatWritesIsRefusedAndOneThatReadsIsNot)
{
    WriteSettings();
    // The set "all" is saved while everything is awake; sleeping dc3 afterwards gives applying it
    // something to do.
    ASSERT_EQ(Run("set-save all").status, 0);
    ASSERT_EQ(Run("sleep aircraft dc3.air").status, 0);
    session::Session settings;
    ASSERT_TRUE(settings.LoadPreferences());
    settings.Select(session::Simulator::Fs95);
    // The lock file is derived from the simulator folder, so the test holds the same lock a
    // writing run takes.
    platform::InstallationLock other(session::WriterLock::FileFor(settings.SimFolder()));
    // The text given here is what the program must quote, together with this test's process id,
    // when it names the holder.
    ASSERT_TRUE(other.TryTake("applying the set Japan"));
    const auto before = bed.Snapshot();

    // Reading commands, dry runs included, must finish without ever printing "waiting".
    for (const char* reading : {"list", "sets", "set-show all", "set-apply all --dry-run", "check-garage"}) {
        const Result read = Run(reading);
        EXPECT_EQ(read.status, 0) << reading << ": " << read.err;
        EXPECT_EQ(read.err.find("waiting"), std::string::npos) << reading << ": " << read.err;
    }
    const Result refused = Run("set-apply all");
    EXPECT_EQ(refused.status, 1);
    const std::string other_run = "(process " + std::to_string(getpid()) + ": applying the set Japan)";
    EXPECT_NE(refused.err.find("waiting for another run that is changing C:\\FSFW " + other_run), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("C:\\FSFW is being changed by another run " + other_run + "; nothing was changed"),
              std::string::npos)
        << refused.err;
    // A refused run prints no plan, since nothing was done.
    EXPECT_EQ(refused.out.find("wake"), std::string::npos) << "no plan is shown for what was not done";
    EXPECT_EQ(bed.Snapshot(), before);

    other.Release();
    const Result applied = Run("set-apply all");
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_TRUE(bed.prefix.Exists("FSFW/pilots/dc3.air"));
    // Once released, the lock names no holder: process 0 and an empty text, even after another run
    // has taken and ended it.
    EXPECT_EQ(other.Holder(), (platform::LockHolder{0, ""})) << "a run that ended names nobody";
}

} // namespace
