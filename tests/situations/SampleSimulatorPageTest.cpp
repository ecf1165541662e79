// SPDX-License-Identifier: GPL-2.0-or-later
// The Situation page on the sample simulator that make-sample-sim writes.
#include "DialogSeamFixture.h"
#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "situations/TSituation.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using situations::TSituation;

namespace {

class SampleSimulatorPageTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const std::string command =
            std::string("\"") + SAMPLE_SIM_EXE + "\" \"" + prefix.Root().string() + "\" >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    static std::vector<std::string> Titles(const platform::ui::TListBox* list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list->Count(); ++i)
            titles.push_back(list->Strings(i));
        return titles;
    }

    static int RowOf(const platform::ui::TListBox* list, const std::string& fileName)
    {
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ObjectAs<TSituation>(i)->FileName == fileName)
                return i;
        }
        return -1;
    }
};

TEST_F(SampleSimulatorPageTest, ListsSleepsAndWakesTheSampleSituations)
{
    TKestroForm* form = KestroForm;
    UseSimulator("C:\\FSFW", "C:\\FSFW\\Garage");
    form->LoadSituationLists();

    const std::vector<std::string> available = Titles(form->StnList1);
    EXPECT_EQ(available.size(), 6u);
    EXPECT_EQ(std::count(available.begin(), available.end(), "Practice Circuit"), 2);
    EXPECT_TRUE(std::is_sorted(available.begin(), available.end(), platform::ui::TListBox::Less));
    EXPECT_EQ(Titles(form->StnList2).size(), 2u);
    EXPECT_EQ(form->StnCount1->text().toStdString() + "/" + form->StnCount2->text().toStdString(), "6/2");
    const std::string content = prefix.ReadFile("FSFW/pilots/circuit2.stn");

    form->StnList1->SetSelected(RowOf(form->StnList1, "circuit2.stn"), true);
    form->StnBtn1Click();
    ASSERT_NE(RowOf(form->StnList2, "circuit2.stn"), -1);
    EXPECT_NE(RowOf(form->StnList1, "circuit1.stn"), -1);
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/circuit2.stn"), content);

    form->StnList2->SetSelected(RowOf(form->StnList2, "circuit2.stn"), true);
    form->StnBtn2Click();
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/circuit2.stn"), content);
    EXPECT_EQ(form->StnCount1->text().toStdString() + "/" + form->StnCount2->text().toStdString(), "6/2");

    // The other simulator's situations.
    UseSimulator("C:\\Fltsim5", "C:\\Fltsim5\\garage");
    form->SituationStale = true;
    form->LoadSituationLists();
    EXPECT_EQ(form->StnCount1->text().toStdString() + "/" + form->StnCount2->text().toStdString(), "3/1");
    EXPECT_EQ(Titles(form->StnList2), std::vector<std::string>{"FS5 Old Lesson"});
}

} // namespace
