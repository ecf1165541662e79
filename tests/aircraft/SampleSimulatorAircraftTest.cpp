// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page on the sample simulators that make-sample-sim writes, with the
// real archiver library.
#include "AircraftTestBed.h"
#include "DialogSeamFixture.h"
#include "app/Forms.h"
#include "app/TKestroForm.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

using aircraft::TAircraft;
using namespace platform::ui;

namespace {

class SampleSimulatorAircraftTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        archiver::UnlhaLibrary* real = aircrafttest::RealArchiver();
        if (!real)
            GTEST_SKIP() << "libunlha32.so is not built yet";
        KestroForm->Aircraft = std::make_unique<aircraft::AircraftCatalogue>(*real);
        const std::string command =
            std::string("\"") + SAMPLE_SIM_EXE + "\" \"" + prefix.Root().string() + "\" >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    void Fill(const std::string& sim, const std::string& garage)
    {
        UseSimulator(sim, garage);
        KestroForm->AircraftStale = true;
        KestroForm->LoadAircraftLists();
    }

    static int RowOf(const TListBox* list, const std::string& name)
    {
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ObjectAs<TAircraft>(i)->Name == name)
                return i;
        }
        return -1;
    }

    static std::string Counts()
    {
        return KestroForm->AirCount1->text().toStdString() + "/" + KestroForm->AirCount2->text().toStdString();
    }

    // The aircraft's files in the simulator, by name, with their contents.
    std::map<std::string, std::string> FilesOf(const std::string& sim, const std::string& name) const
    {
        std::map<std::string, std::string> files;
        for (const char* folder : {"pilots", "texture"}) {
            for (const auto& entry : std::filesystem::directory_iterator(prefix.HostPath(sim + "/" + folder))) {
                const std::string file = entry.path().filename().string();
                if (file.rfind(name + ".", 0) == 0)
                    files[std::string(folder) + "/" + file] = prefix.ReadFile(sim + "/" + folder + "/" + file);
            }
        }
        return files;
    }

    bool ArchiveTestsClean(const std::string& relative) const
    {
        const std::string command = "lhasa t '" + prefix.HostPath(relative).string() + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
};

TEST_F(SampleSimulatorAircraftTest, Fs95AircraftSleepWakeAndAreDeleted)
{
    TKestroForm& f = *KestroForm;
    Fill("C:\\FSFW", "C:\\FSFW\\Garage");
    EXPECT_EQ(Counts(), "9/2");
    const int bizjet = RowOf(f.AircraftList1, "BIZJET");
    ASSERT_NE(bizjet, -1);
    EXPECT_EQ(f.AircraftList1->Strings(bizjet), "Talven Business Jet");
    EXPECT_EQ(f.AircraftList1->ObjectAs<TAircraft>(bizjet)->PanelChar, '2');
    const auto before = FilesOf("FSFW", "BIZJET");
    ASSERT_EQ(before.size(), 5u); // air, model and three textures

    f.AircraftList1->SetSelected(bizjet, true);
    f.AircraftBtn1Click();
    EXPECT_EQ(Counts(), "8/3");
    EXPECT_TRUE(FilesOf("FSFW", "BIZJET").empty());
    EXPECT_TRUE(ArchiveTestsClean("FSFW/Garage/BIZJET.lzh"));

    f.AircraftList2->SetSelected(RowOf(f.AircraftList2, "BIZJET"), true);
    f.AircraftBtn2Click();
    EXPECT_EQ(Counts(), "9/2");
    EXPECT_EQ(FilesOf("FSFW", "BIZJET"), before);
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/BIZJET.lzh"));

    // An aircraft the sample put to sleep wakes with its model and textures.
    f.AircraftList2->SetSelected(RowOf(f.AircraftList2, "nightjet"), true);
    f.AircraftBtn2Click();
    EXPECT_EQ(Counts(), "10/1");
    EXPECT_EQ(FilesOf("FSFW", "nightjet").size(), 4u);

    f.AircraftList1->SetSelected(RowOf(f.AircraftList1, "glider"), true);
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    f.AircraftBtn3Click();
    EXPECT_EQ(Counts(), "9/1");
    EXPECT_TRUE(FilesOf("FSFW", "glider").empty());
}

TEST_F(SampleSimulatorAircraftTest, Fs5AircraftWithoutTexturesSleepsAndWakes)
{
    TKestroForm& f = *KestroForm;
    Fill("C:\\Fltsim5", "C:\\Fltsim5\\garage");
    EXPECT_EQ(Counts(), "4/1");
    const int row = RowOf(f.AircraftList1, "fs5long");
    ASSERT_NE(row, -1);
    const TAircraft* a = f.AircraftList1->ObjectAs<TAircraft>(row);
    EXPECT_TRUE(a->IsFS5);
    EXPECT_EQ(a->Title, "FS5 Long Range Transport Mk.II");
    const auto before = FilesOf("Fltsim5", "fs5long");

    f.AircraftList1->SetSelected(row, true);
    f.AircraftBtn1Click();
    EXPECT_EQ(Counts(), "3/2");
    EXPECT_TRUE(ArchiveTestsClean("Fltsim5/garage/fs5long.lzh"));
    f.AircraftList2->SetSelected(RowOf(f.AircraftList2, "fs5long"), true);
    f.AircraftBtn2Click();
    EXPECT_EQ(Counts(), "4/1");
    EXPECT_EQ(FilesOf("Fltsim5", "fs5long"), before);
}

} // namespace
