// SPDX-License-Identifier: GPL-2.0-or-later
// The settings as the main window's start and close use them: the first start asks
// for the folders, the stored place is kept on the work area, and the close stores
// the place. The values themselves are the session's (tests/session).
#include "DialogSeamFixture.h"
#include "SampleLibrary.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "forms/TwoListPage.h"
#include "platform/Registry.h"
#include "platform/ui/TForm.h"
#include "session/Session.h"

#include <QPushButton>

using namespace platform::ui;
using testsupport::Find;

namespace {

// Each test starts the main window through Start, which passes NoArchiver to StartProgram, so
// whatever settings a test wants read are written before that call.
class SettingsTest : public testsupport::GuiTest {
protected:
    MainWindow& Start() { return StartProgram(testsupport::NoArchiver); }

    // The library's name is read from the text of the VisFileNameLabel button, so a test sees
    // which library the start opened by what the window shows.
    std::string LibraryName() { return Find<QPushButton>(Program(), "VisFileNameLabel").text().toStdString(); }
};

TEST_F(SettingsTest, FirstStartAsksForTheFoldersAndKeepsTheDesignedPlace)
{
    // The library sits in the FSFW folder, which the first start is expected to take by default
    // while no settings are stored.
    prefix.WriteFile("FSFW/scenery/world.vis", testsupport::SampleLibrary());
    // The option dialog is closed without a change; the start goes on with its defaults.
    seam.OnModal("OptionDialog", [](TForm& f) { f.Close(); });
    MainWindow& window = Start();
    // Exactly one modal form, the option dialog, shows that a start with no stored settings asks
    // for the folders once and nothing else.
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"OptionDialog"});
    EXPECT_EQ(LibraryName(), "WORLD.VIS") << "the default FS95 folder's library";
    EXPECT_EQ(window.y(), 120);
    EXPECT_EQ(window.x(), 366);
    EXPECT_EQ(window.height(), 547 + forms::TwoListPage::FilterLineHeight) << "the designed height and the filter line";
    EXPECT_EQ(window.width(), 633);
}

TEST_F(SettingsTest, StoredSettingsAreUsedWithoutAQuestion)
{
    prefix.WriteFile("Sim/scenery/world.vis", testsupport::SampleLibrary());
    // The stored folder is C:\Sim and the library is written under Sim, so finding WORLD.VIS shows
    // the stored folder was read instead of the default FSFW.
    WriteSettings("C:\\Sim", "C:\\Sim\\g", "C:\\Five", "C:\\Five\\g");
    session::Session writer;
    // The three values are top, left and height, in the order the checks below read them back: y
    // 100, x 200, height 500.
    writer.StoreWindowPlace({100, 200, 500});
    MainWindow& window = Start();
    EXPECT_TRUE(seam.ModalForms().empty());
    EXPECT_EQ(LibraryName(), "WORLD.VIS");
    EXPECT_EQ(window.y(), 100);
    EXPECT_EQ(window.x(), 200);
    EXPECT_EQ(window.height(), 500);
}

TEST_F(SettingsTest, StoredPlaceIsKeptOnTheWorkArea)
{
    WriteSettings();
    session::Session writer;
    // Top 740 and left 1024 reach past the work area's height 738 and width 1024, so the start
    // puts the window back at 0, 0 and keeps the stored height 400.
    writer.StoreWindowPlace({740, 1024, 400});
    seam.SetWorkArea(QRect(0, 30, 1024, 738)); // a task bar 30 high at the top
    MainWindow& window = Start();
    EXPECT_EQ(window.y(), 0) << "compared with the height, 738";
    EXPECT_EQ(window.x(), 0) << "left at the width";
    EXPECT_EQ(window.height(), 400);
}

TEST_F(SettingsTest, CloseStoresThePlaceAndKeepsTheOtherValues)
{
    WriteSettings();
    MainWindow& window = Start();
    // The place is changed after the start, so the stored values can only come from the close.
    window.move(30, 40);
    window.resize(window.width(), 450);
    // close returns true when the window took the close; only then are the values read back from
    // the settings key.
    EXPECT_TRUE(window.close());
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadInteger("WindowTop"), 40);
    EXPECT_EQ(key.ReadInteger("WindowLeft"), 30);
    EXPECT_EQ(key.ReadInteger("WindowHeight"), 450);
    EXPECT_EQ(key.ReadString("FSFWPath"), "C:\\FSFW") << "other values are kept";
}

} // namespace
