// SPDX-License-Identifier: GPL-2.0-or-later
// "orvik-manager install" as a script runs it: the real program on a throw-away
// prefix, checked by its exit status, its output and the simulator's files.
#include "InstallerTestBed.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace {

using aircrafttest::RecordAir;
using installertest::Stn;
using installertest::Stored;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class InstallCommandTest : public testing::Test, public installertest::InstallerTestBed {
protected:
    void SetUp() override
    {
        platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
        key.WriteString("FSFWPath", "C:\\FSFW");
        key.WriteString("FSFWGaragePath", "C:\\Garage");
        key.WriteString("FS5Path", "C:\\Fltsim5");
        key.WriteString("FS5GaragePath", "C:\\Fltsim5\\garage");
        key.WriteInteger("SaveOldList", 1);
        bed.prefix.WriteFile("FSFW/pilots/C172.AIR", RecordAir("Cessna 172"));
        bed.prefix.WriteFile("FSFW/pilots/C172.MDL", "old model");
    }

    Result Run(const std::string& arguments)
    {
        const auto out = bed.prefix.Root() / "stdout";
        const auto err = bed.prefix.Root() / "stderr";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"" ORVIK_EXE "\" " +
                                    arguments + " >\"" + out.string() + "\" 2>\"" + err.string() + "\"";
        const int raw = std::system(command.c_str());
        const auto read = [](const std::filesystem::path& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(out), read(err)};
    }

    std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
};

TEST_F(InstallCommandTest, DryRunPrintsThePlanAndChangesNothing)
{
    const auto zip = Zip("new.zip", {Stored("NEW/NEW.AIR", RecordAir("New")), Stored("NEW/NEW.MDL", "m"),
                                     Stored("NEW/README.TXT", "r"), Stored("AREA.BGL", "b")});
    const auto before = bed.Snapshot();
    const Result result = Run("install --dry-run " + Quoted(zip));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "install\taircraft\tNEW/NEW.AIR\tC:\\FSFW\\pilots\\NEW.AIR\n"
                          "install\taircraft\tNEW/NEW.MDL\tC:\\FSFW\\pilots\\NEW.MDL\n"
                          "not-installed\tdocument\tNEW/README.TXT\tC:\\FSFW\\pilots\\README.TXT\n"
                          "not-installed\tscenery\tAREA.BGL\t\n");
    EXPECT_EQ(bed.Snapshot(), before);

    const Result done = Run("install " + Quoted(zip));
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.err, "orvik-manager: 1 add-on was installed.\n");
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/NEW.MDL"), "m");
}

TEST_F(InstallCommandTest, ExitStatusesForClashesRefusalsAndUnreadableArchives)
{
    const auto update = Zip("update.zip", {Stored("C172.AIR", RecordAir("Cessna 172")), Stored("C172.MDL", "new model")});
    const auto hostile = Zip("hostile.zip", {Stored("../C172.STN", "x"), Stored("OK.STN", Stn("Fine"))});
    installertest::WriteBytes(Download("cut.zip").string(), ReadDownload("update.zip").substr(0, 60));
    const auto before = bed.Snapshot();

    const Result clash = Run("install " + Quoted(update));
    EXPECT_EQ(clash.status, 1);
    EXPECT_NE(clash.err.find("C172.MDL differs from the installed file"), std::string::npos) << clash.err;
    const Result refused = Run("install " + Quoted(hostile));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("../C172.STN is refused: its name leads out of its folder"), std::string::npos)
        << refused.err;
    const Result unreadable = Run("install " + Quoted(Download("cut.zip")));
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.err.find("Truncated"), std::string::npos) << unreadable.err;
    EXPECT_EQ(Run("install").status, 2);
    EXPECT_EQ(Run("list --replace").status, 2);
    EXPECT_EQ(bed.Snapshot(), before);

    const Result replaced = Run("--json install --replace " + Quoted(update));
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_NE(replaced.out.find("\"action\": \"replace\""), std::string::npos) << replaced.out;
    EXPECT_EQ(bed.prefix.ReadFile("FSFW/pilots/C172.MDL"), "new model");
}

} // namespace
