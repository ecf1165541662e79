// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"

#include "app/Forms.h"
#include "app/Settings.h"
#include "app/TKestroForm.h"
#include "platform/Registry.h"
#include "platform/ui/TForm.h"
#include "scenery/TVis.h"

#include <filesystem>

using namespace platform::ui;

namespace {

std::string Dword(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

class SettingsTest : public testsupport::GuiTest {
protected:
    void ExpectFirstStart() { seam.OnModal("OptionDialog", [](TForm& f) { f.Close(); }); }

    void Store(const std::vector<std::pair<std::string, platform::RegValue>>& values)
    {
        platform::RegistryKey::OpenSettingsKey().WriteValues(values);
    }

    void StoreWindow(int32_t top, int32_t left, int32_t height)
    {
        Store({{"WindowTop", {platform::RegDword, Dword(top)}},
               {"WindowLeft", {platform::RegDword, Dword(left)}},
               {"WindowHeight", {platform::RegDword, Dword(height)}}});
    }
};

TEST_F(SettingsTest, EmptyStoreTakesTheFirstStartPath)
{
    ExpectFirstStart();
    ReadSettings(*KestroForm);
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"OptionDialog"});
    EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
    EXPECT_EQ(KestroForm->FSFWGaragePath, "C:\\FSFW\\Garage");
    EXPECT_EQ(KestroForm->FS5Path, "C:\\Fltsim5");
    EXPECT_EQ(KestroForm->FS5GaragePath, "C:\\Fltsim5\\garage");
    EXPECT_EQ(KestroForm->SimFolder, "C:\\FSFW");
    EXPECT_EQ(KestroForm->GarageFolder, "C:\\FSFW\\Garage");
    EXPECT_EQ(KestroForm->VisFileName, "C:\\FSFW\\scenery\\world.vis");
    EXPECT_TRUE(KestroForm->Vis->SaveOldList);
    EXPECT_EQ(KestroForm->y(), 120);
    EXPECT_EQ(KestroForm->x(), 366);
    EXPECT_EQ(KestroForm->height(), 547);
    EXPECT_EQ(KestroForm->width(), 633);
    EXPECT_TRUE(std::filesystem::exists(platform::RegistryKey::SettingsFile())) << "the key is created at start";
}

TEST_F(SettingsTest, WindowTopStoredAsTextTakesTheFirstStartPath)
{
    WriteSettings("D:\\Elsewhere");
    Store({{"WindowTop", {platform::RegSz, "120"}}});
    ExpectFirstStart();
    ReadSettings(*KestroForm);
    EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
}

TEST_F(SettingsTest, MissingFolderReadsAsEmptyWithoutFirstStart)
{
    StoreWindow(100, 200, 500);
    Store({{"FSFWGaragePath", {platform::RegSz, "C:\\G"}},
           {"FS5Path", {platform::RegSz, "C:\\F5"}},
           {"FS5GaragePath", {platform::RegSz, "C:\\F5\\g"}},
           {"SaveOldList", {platform::RegDword, Dword(5)}}});
    ReadSettings(*KestroForm);
    EXPECT_TRUE(seam.ModalForms().empty());
    EXPECT_EQ(KestroForm->FSFWPath, "");
    EXPECT_EQ(KestroForm->SimFolder, "");
    EXPECT_EQ(KestroForm->VisFileName, "\\scenery\\world.vis");
    EXPECT_EQ(KestroForm->GarageFolder, "C:\\G");
    EXPECT_TRUE(KestroForm->Vis->SaveOldList) << "any non-zero value means on";
    EXPECT_EQ(KestroForm->y(), 100);
    EXPECT_EQ(KestroForm->x(), 200);
    EXPECT_EQ(KestroForm->height(), 500);
}

TEST_F(SettingsTest, PlacementOnTheWorkArea)
{
    struct Case {
        QRect workArea;
        int top, left, expectedTop, expectedLeft;
    };
    const Case cases[] = {
        {QRect(0, 0, 1024, 768), 2000, -40, 0, -40},  // below the screen; off the left edge kept
        {QRect(0, 30, 1024, 738), 740, 10, 0, 10},    // compared with the height, 738
        {QRect(0, 30, 1024, 738), 737, 10, 737, 10},
        {QRect(0, 0, 1024, 768), 10, 1024, 10, 0},    // left at the width
    };
    for (const Case& c : cases) {
        WriteSettings();
        StoreWindow(c.top, c.left, 400);
        seam.SetWorkArea(c.workArea);
        ReadSettings(*KestroForm);
        EXPECT_EQ(KestroForm->y(), c.expectedTop) << c.top;
        EXPECT_EQ(KestroForm->x(), c.expectedLeft) << c.left;
        EXPECT_EQ(KestroForm->height(), 400);
    }
}

TEST_F(SettingsTest, CloseWritesTheWindowAndTheNextStartTakesTheNormalPath)
{
    WriteSettings();
    ReadSettings(*KestroForm);
    KestroForm->move(30, 40);
    KestroForm->resize(KestroForm->width(), 450);
    WriteWindowSettings(*KestroForm);
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadInteger("WindowTop"), 40);
    EXPECT_EQ(key.ReadInteger("WindowLeft"), 30);
    EXPECT_EQ(key.ReadInteger("WindowHeight"), 450);
    EXPECT_EQ(key.ReadString("FSFWPath"), "C:\\FSFW") << "other values are kept";
}

TEST_F(SettingsTest, DamagedSettingsFileTakesTheFirstStartPath)
{
    const auto file = platform::RegistryKey::SettingsFile();
    std::filesystem::create_directories(file.parent_path());
    std::string damaged = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN]\n\"WindowTop\"=dword:zz\n";
    damaged += "\x01\x02garbage \"FSFWPath\"=\"unterminated";
    prefix.WriteFile("../config/MIRELTA/TALVEN.reg", damaged);
    ExpectFirstStart();
    ReadSettings(*KestroForm);
    EXPECT_EQ(KestroForm->FSFWPath, "C:\\FSFW");
}

} // namespace
