// SPDX-License-Identifier: GPL-2.0-or-later
// The settings as the main window's start and close use them: the first start asks
// for the folders before the window shows, the stored place is kept on the work area,
// and the close stores the place.
#include "DialogSeamFixture.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/Registry.h"
#include "platform/ui/TForm.h"
#include "scenery/TVis.h"
#include "session/Session.h"

using namespace platform::ui;

namespace {

class SettingsTest : public testsupport::GuiTest {
protected:
    // Runs the start sequence on a library without "Unlha", so no test depends on the
    // archiver being built.
    void Start()
    {
        KestroForm->ArchiverLibraryName = "orvikprobe.dll";
        StartProgram();
    }

    void ExpectFirstStart()
    {
        seam.OnModal("OptionDialog", [](TForm& f) {
            EXPECT_FALSE(KestroForm->isVisible()) << "asked before the main window shows";
            f.Close();
        });
    }
};

TEST_F(SettingsTest, FirstStartAsksForTheFoldersAndKeepsTheDesignedPlace)
{
    ExpectFirstStart();
    Start();
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"OptionDialog"});
    EXPECT_EQ(KestroForm->Session.SimFolder(), "C:\\FSFW");
    EXPECT_EQ(KestroForm->Session.GarageFolder(), "C:\\FSFW\\Garage");
    EXPECT_EQ(KestroForm->VisFileName, "C:\\FSFW\\scenery\\world.vis");
    EXPECT_TRUE(KestroForm->Vis->SaveOldList);
    EXPECT_EQ(KestroForm->y(), 120);
    EXPECT_EQ(KestroForm->x(), 366);
    EXPECT_EQ(KestroForm->height(), 547);
    EXPECT_EQ(KestroForm->width(), 633);
}

TEST_F(SettingsTest, StoredSettingsAreUsedWithoutAQuestion)
{
    WriteSettings("C:\\Sim", "C:\\Sim\\g", "C:\\Five", "C:\\Five\\g", false);
    session::Session writer;
    writer.StoreWindowPlace({100, 200, 500});
    Start();
    EXPECT_TRUE(seam.ModalForms().empty());
    EXPECT_EQ(KestroForm->Session.SimFolder(), "C:\\Sim");
    EXPECT_EQ(KestroForm->VisFileName, "C:\\Sim\\scenery\\world.vis");
    EXPECT_FALSE(KestroForm->Vis->SaveOldList);
    EXPECT_EQ(KestroForm->y(), 100);
    EXPECT_EQ(KestroForm->x(), 200);
    EXPECT_EQ(KestroForm->height(), 500);
}

TEST_F(SettingsTest, StoredPlaceIsKeptOnTheWorkArea)
{
    WriteSettings();
    session::Session writer;
    writer.StoreWindowPlace({740, 1024, 400});
    seam.SetWorkArea(QRect(0, 30, 1024, 738)); // a task bar 30 high at the top
    Start();
    EXPECT_EQ(KestroForm->y(), 0) << "compared with the height, 738";
    EXPECT_EQ(KestroForm->x(), 0) << "left at the width";
    EXPECT_EQ(KestroForm->height(), 400);
}

TEST_F(SettingsTest, CloseStoresThePlaceAndTheNextStartTakesTheNormalPath)
{
    WriteSettings();
    Start();
    KestroForm->move(30, 40);
    KestroForm->resize(KestroForm->width(), 450);
    EXPECT_TRUE(KestroForm->close());
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadInteger("WindowTop"), 40);
    EXPECT_EQ(key.ReadInteger("WindowLeft"), 30);
    EXPECT_EQ(key.ReadInteger("WindowHeight"), 450);
    EXPECT_EQ(key.ReadString("FSFWPath"), "C:\\FSFW") << "other values are kept";
}

} // namespace
