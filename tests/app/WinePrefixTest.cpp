// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing the Wine prefix: the offer on a start that found launchers' prefixes, the
// Wine Prefix dialog, and Options > "Wine Prefix..." on a running main window.

#include "DialogSeamFixture.h"
#include "SampleLibrary.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "app/TWinePrefixDialog.h"
#include "app/WinePrefixStart.h"
#include "forms/AddonList.h"
#include "forms/TwoListPage.h"
#include "platform/WinPath.h"
#include "platform/WinePrefixChoice.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform::ui;
using testsupport::Click;
using testsupport::Find;

namespace {

// The caption of the prefix's information and warning boxes; a failure to remember the choice is
// shown under ApplicationTitle instead.
const char InfoCaption[] = "Wine Prefix";

class WinePrefixTest : public testsupport::GuiTest {
protected:
    fs::path Home() const { return prefix.Root(); } // HOME points at the temporary prefix

    // A launcher's prefix below the home folder, with C: mapped as Wine maps it and the
    // given folders in drive_c.
    fs::path LauncherPrefix(const std::string& relative, const std::vector<std::string>& inDriveC) const
    {
        const fs::path root = Home() / relative;
        fs::create_directories(root / "dosdevices");
        fs::create_directories(root / "drive_c");
        // c: is a relative link to ../drive_c, so a C: path resolves into drive_c as in a prefix
        // Wine made.
        fs::create_directory_symlink("../drive_c", root / "dosdevices" / "c:");
        for (const std::string& folder : inDriveC)
            fs::create_directories(root / "drive_c" / folder);
        return root;
    }

    // The parent folders are made first; binary mode keeps "\r\n" in a content as given.
    static void Write(const fs::path& file, const std::string& content)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // Starts as from a desktop menu: no $WINEPREFIX.
    void StartWithoutWinePrefix()
    {
        // The fixture otherwise sets WINEPREFIX to the temporary prefix; without it
        // ChooseWinePrefixAtStart searches for launchers' prefixes.
        unsetenv("WINEPREFIX");
        ChooseWinePrefixAtStart(&Program(testsupport::NoArchiver));
    }
};

TEST_F(WinePrefixTest, TheOnlyPrefixFoundIsTakenRememberedAndAnnounced)
{
    // One prefix holding FSFW/pilots: found as FS95, taken without a dialog, and announced by the
    // box answered below.
    const fs::path bottle = LauncherPrefix(".local/share/bottles/bottles/FS95", {"FSFW/pilots"});
    seam.Answer("FS95 was found in the Wine prefix\n" + bottle.string()
                    + "\nOrvik Manager works there from now on; Options > Wine Prefix... changes it.",
                InfoCaption, MB_OK | MB_ICONINFORMATION, IDOK);
    StartWithoutWinePrefix();
    EXPECT_EQ(platform::WinePrefix(), bottle);
    EXPECT_EQ(platform::ReadRememberedPrefix(), bottle);
    EXPECT_FALSE(platform::WinePrefixFromEnvironment()) << "the program's own choice, not the user's environment";

    // The next start takes the remembered prefix without a word, even with a second
    // one found meanwhile.
    LauncherPrefix("Games/fs5", {"Fltsim5/pilots"});
    StartWithoutWinePrefix();
    EXPECT_EQ(platform::WinePrefix(), bottle);
}

TEST_F(WinePrefixTest, AChoiceThatCannotBeRememberedIsReportedAndThisRunStillWorksThere)
{
    const fs::path lutris = LauncherPrefix("Games/fs95", {"FSFW/pilots"});
    // A file named MIRELTA where the settings folder would be makes RememberPrefix throw; the test
    // calls it once itself to get the exact error text the start must show.
    Write(prefix.ConfigHome() / "MIRELTA", "a file where the settings folder should be");
    std::string error;
    try {
        platform::RememberPrefix(lutris);
    } catch (const std::exception& e) {
        error = e.what();
    }
    ASSERT_FALSE(error.empty());
    // The error is expected first, then the announcement; the prefix found is still used for this
    // run.
    seam.Answer(error, ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    seam.Answer("FS95 was found in the Wine prefix\n" + lutris.string()
                    + "\nOrvik Manager works there from now on; Options > Wine Prefix... changes it.",
                InfoCaption, MB_OK | MB_ICONINFORMATION, IDOK);
    StartWithoutWinePrefix();
    EXPECT_EQ(platform::WinePrefix(), lutris);
}

TEST_F(WinePrefixTest, SeveralFoundAreOfferedAndTheOneChosenIsRemembered)
{
    const fs::path playOnLinux = LauncherPrefix(".PlayOnLinux/wineprefix/fs95", {"FSFW/pilots"});
    // Folders written in another case still count, so this prefix's row names both simulators.
    const fs::path lutris = LauncherPrefix("Games/fs5", {"FLTSIM5/Pilots", "FSFW/Pilots"});
    // The handler runs while the dialog is modal: it checks the rows, picks the second and
    // confirms.
    seam.OnModal("WinePrefixDialog", [&](TForm& form) {
        auto& dialog = static_cast<TWinePrefixDialog&>(form);
        auto& list = Find<QListWidget>(dialog, "ListBox1");
        auto& edit = Find<QLineEdit>(dialog, "Edit1");
        ASSERT_EQ(list.count(), 2);
        // The home folder is written "~", as the user knows these places.
        EXPECT_EQ(list.item(0)->text().toStdString(), "~/.PlayOnLinux/wineprefix/fs95    (FS95)");
        EXPECT_EQ(list.item(1)->text().toStdString(), "~/Games/fs5    (FS95, FS 5.1)");
        EXPECT_EQ(edit.text().toStdString(), playOnLinux.string()) << "the first is proposed";
        EXPECT_TRUE(list.isEnabled());
        // Choosing a row copies its path into the edit, which is what OK takes.
        list.setCurrentRow(1);
        EXPECT_EQ(edit.text().toStdString(), lutris.string());
        dialog.OkButtonClick();
    });
    StartWithoutWinePrefix();
    EXPECT_EQ(platform::WinePrefix(), lutris);
    EXPECT_EQ(platform::ReadRememberedPrefix(), lutris);
}

TEST_F(WinePrefixTest, CancellingTheOfferStaysOnWinesDefaultAndAsksAgainNextTime)
{
    // Two prefixes and no ~/.wine, so each start opens the dialog.
    LauncherPrefix(".wine-fs", {"FSFW/pilots"});
    LauncherPrefix(".local/share/wineprefixes/fs5", {"Fltsim5/pilots"});
    // Cancelled on both starts: nothing is remembered, so the second start offers again and again
    // falls back to ~/.wine.
    for (int start = 0; start < 2; ++start) {
        seam.OnModal("WinePrefixDialog", [](TForm& form) { static_cast<TWinePrefixDialog&>(form).CancelButtonClick(); });
        StartWithoutWinePrefix();
        EXPECT_EQ(platform::WinePrefix(), Home() / ".wine");
        EXPECT_FALSE(platform::ReadRememberedPrefix());
    }
}

TEST_F(WinePrefixTest, NothingIsAskedWhenWinePrefixIsSetOrWinesDefaultHoldsASimulator)
{
    LauncherPrefix("Games/fs95", {"FSFW/pilots"});
    LauncherPrefix("Games/other", {"FSFW/pilots"});
    // With WINEPREFIX set, it is used as it stands although two launchers' prefixes exist.
    ChooseWinePrefixAtStart(&Program(testsupport::NoArchiver)); // $WINEPREFIX is the temporary prefix
    EXPECT_EQ(platform::WinePrefix(), prefix.Root());

    // A lower-case fsfw/pilots in ~/.wine is enough for the default prefix to be kept, with no
    // dialog, no message and nothing remembered.
    LauncherPrefix(".wine", {"fsfw/pilots"});
    StartWithoutWinePrefix();
    EXPECT_EQ(platform::WinePrefix(), Home() / ".wine");
    EXPECT_FALSE(platform::ReadRememberedPrefix());
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(WinePrefixTest, TheDialogRefusesAFolderThatIsNoPrefixAndTakesATypedOne)
{
    // A prefix with a space in its path, typed later with "~" and a trailing slash.
    const fs::path typed = LauncherPrefix("elsewhere/my prefix", {});
    // The warning expected when OK is pressed on a folder without drive_c.
    seam.Answer("This folder is no Wine prefix: it holds no drive_c folder.", InfoCaption, MB_OK | MB_ICONWARNING,
                IDOK);
    TWinePrefixDialog dialog(&Program(testsupport::NoArchiver));
    // The Prefix set before ShowModal is what the edit shows at first.
    dialog.Prefix = Home() / ".wine";
    seam.OnModal("WinePrefixDialog", [&](TForm& form) {
        auto& d = static_cast<TWinePrefixDialog&>(form);
        EXPECT_EQ(Find<QListWidget>(d, "ListBox1").count(), 0);
        EXPECT_EQ(Find<QLineEdit>(d, "Edit1").text().toStdString(), (Home() / ".wine").string());
        // ~/elsewhere exists, made with the prefix below it, but holds no drive_c.
        Find<QLineEdit>(d, "Edit1").setText(QString::fromStdString((Home() / "elsewhere").string()));
        d.OkButtonClick();
        EXPECT_TRUE(d.IsOpen()) << "a folder without drive_c is no prefix";
        // "~" is expanded and the trailing slash dropped: the accepted Prefix equals the path
        // LauncherPrefix returned.
        Find<QLineEdit>(d, "Edit1").setText(QStringLiteral("~/elsewhere/my prefix/"));
        d.OkButtonClick();
    });
    dialog.ShowModal();
    EXPECT_EQ(dialog.Accepted, 1);
    EXPECT_EQ(dialog.Prefix, typed);
}

// A situation file: a fixed four-byte start, the title and a closing zero byte; the pages list the
// file by that title. The length 4 keeps the start's zero bytes, which a plain string literal
// would cut off.
std::string Stn(const std::string& title)
{
    return std::string("\x10\x00\x02\x00", 4) + title + std::string(1, '\0');
}

class WinePrefixMenuTest : public WinePrefixTest {
protected:
    // The main window running on ~/.wine-old, FS95 with one situation, a scenery
    // library and no panel set.
    void StartOnOldPrefix()
    {
        old = LauncherPrefix(".wine-old", {"FSFW/pilots"});
        Write(old / "drive_c" / "FSFW" / "pilots" / "old.stn", Stn("Old flight"));
        Write(old / "drive_c" / "FSFW" / "scenery" / "world.vis", testsupport::SampleLibrary());
        unsetenv("WINEPREFIX");
        // The switch comes before the settings are written and the window starts, so the window
        // reads its lists from old.
        SwitchWinePrefix(old);
        WriteSettings();
        StartProgram(testsupport::NoArchiver);
        ShowPage("StnSheet");
        ASSERT_EQ(List("StnList1").Count(), 1);
    }

    void ShowPage(const char* name)
    {
        // Pages are changed through the tab widget, as a click on a tab would.
        Find<QTabWidget>(Program(), "KestroPageControl").setCurrentWidget(&Find<QWidget>(Program(), name));
    }
    forms::AddonList& List(const char* name) { return Find<forms::AddonList>(Program(), name); }
    forms::TwoListPage& Page(const char* name) { return Find<forms::TwoListPage>(Program(), name); }

    // The number of entries the Panel Manager shows of the panel set in memory.
    int PanelsInTheManager()
    {
        // -1 stays if the Panel Manager never opened.
        int count = -1;
        seam.OnModal("ChangePanelDialog", [&](TForm& dialog) {
            count = Find<QTreeWidget>(dialog, "ListView1").topLevelItemCount();
            // Button2 closes the dialog after the count is taken, so the Click in
            // PanelsInTheManager returns.
            Click(dialog, "Button2");
        });
        // The Panel Manager opens from Button1 on TabSheet2, so that page is shown first.
        ShowPage("TabSheet2");
        Click(Find<QWidget>(Program(), "TabSheet2"), "Button1");
        return count;
    }

    fs::path old;
};

TEST_F(WinePrefixMenuTest, AnotherPrefixReadsListsAndPanelSetFromThereAfterAskingToSave)
{
    StartOnOldPrefix();
    const fs::path lutris = LauncherPrefix("Games/fs95", {"FSFW/pilots"});
    Write(lutris / "drive_c" / "FSFW" / "pilots" / "a.stn", Stn("A flight"));
    Write(lutris / "drive_c" / "FSFW" / "pilots" / "b.stn", Stn("B flight"));
    Write(lutris / "drive_c" / "FSFW" / "panels" / "panelset.fs6", "A\tcessna.pnl\tCessna\r\n");
    // The old prefix has no panel set, so the manager starts empty; the new prefix's panelset.fs6
    // holds one line.
    ASSERT_EQ(PanelsInTheManager(), 0);
    // An unsaved change in the old prefix's scenery library.
    ShowPage("ScenerySheet");
    // Sleeping the first scenery area leaves the library with unsaved changes.
    List("SceneryList1").SetSelected(0, true);
    Click(Program(), "SceneryBtn1");
    ShowPage("StnSheet");

    seam.OnModal("WinePrefixDialog", [&](TForm& form) {
        auto& dialog = static_cast<TWinePrefixDialog&>(form);
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit1").text().toStdString(), old.string()) << "the prefix in use";
        ASSERT_EQ(Find<QListWidget>(dialog, "ListBox1").count(), 2);
        EXPECT_EQ(Find<QListWidget>(dialog, "ListBox1").currentRow(), 0) << "the prefix in use is the row selected";
        Find<QListWidget>(dialog, "ListBox1").setCurrentRow(1);
        dialog.OkButtonClick();
    });
    // The unsaved library belongs to the prefix being left: asked before the switch.
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", MB_YESNO | MB_ICONWARNING, IDNO);
    // Choose runs Options > Wine Prefix...; the dialog handler and the save question above are
    // both used during this one call.
    testsupport::Choose(Program(), "WinePrefix1");

    EXPECT_EQ(platform::WinePrefix(), lutris);
    EXPECT_EQ(platform::ReadRememberedPrefix(), lutris);
    EXPECT_EQ(List("StnList1").Count(), 2) << "the page on show is read again at once";
    // Pages not on show are only marked stale, and are read when shown.
    EXPECT_TRUE(Page("AircraftSheet").IsStale());
    EXPECT_TRUE(Page("ScenerySheet").IsStale());
    EXPECT_EQ(PanelsInTheManager(), 1) << "the panel set of the new prefix";
}

TEST_F(WinePrefixMenuTest, CancelOrTheSamePrefixChangesNothing)
{
    StartOnOldPrefix();
    LauncherPrefix("Games/fs95", {"FSFW/pilots"});
    // Showing the aircraft page reads it, so it starts out not stale; a reload of the prefix would
    // mark it stale again.
    ShowPage("AircraftSheet");
    ShowPage("StnSheet");
    ASSERT_FALSE(Page("AircraftSheet").IsStale());
    // One handler for each Choose call below: Cancel first, then OK with the edit still on old.
    seam.OnModal("WinePrefixDialog", [](TForm& form) { static_cast<TWinePrefixDialog&>(form).CancelButtonClick(); });
    seam.OnModal("WinePrefixDialog", [](TForm& form) { static_cast<TWinePrefixDialog&>(form).OkButtonClick(); });
    testsupport::Choose(Program(), "WinePrefix1");
    testsupport::Choose(Program(), "WinePrefix1");
    EXPECT_EQ(platform::WinePrefix(), old);
    EXPECT_FALSE(Page("AircraftSheet").IsStale()) << "nothing read again";
}

TEST_F(WinePrefixMenuTest, WinePrefixFromTheEnvironmentIsOnlyShown)
{
    WriteSettings();
    StartProgram(testsupport::NoArchiver); // $WINEPREFIX is the temporary prefix, set outside the program
    LauncherPrefix("Games/fs95", {"FSFW/pilots"});
    seam.OnModal("WinePrefixDialog", [&](TForm& form) {
        auto& dialog = static_cast<TWinePrefixDialog&>(form);
        EXPECT_EQ(Find<QLineEdit>(dialog, "Edit1").text().toStdString(), prefix.Root().string());
        // With WINEPREFIX set outside the program, the edit is read-only and the list disabled;
        // Label3 is expected to carry a text.
        EXPECT_TRUE(Find<QLineEdit>(dialog, "Edit1").isReadOnly());
        EXPECT_FALSE(Find<QListWidget>(dialog, "ListBox1").isEnabled());
        EXPECT_FALSE(Find<QLabel>(dialog, "Label3").text().isEmpty());
        dialog.OkButtonClick();
    });
    testsupport::Choose(Program(), "WinePrefix1");
    // OK keeps the environment's prefix and, as the next check shows, remembers nothing.
    EXPECT_EQ(platform::WinePrefix(), prefix.Root());
    EXPECT_FALSE(platform::ReadRememberedPrefix());
}

} // namespace
