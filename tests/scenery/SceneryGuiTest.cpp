// SPDX-License-Identifier: GPL-2.0-or-later
#include "SceneryGuiTest.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "scenery/TVis.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace scenerytest {

void SceneryGuiTest::SetUp()
{
    GuiTest::SetUp();
    prefix.WriteFile(LibFile, SampleLibrary());
    UseSimulator("C:\\FSFW", "C:\\FSFW\\Garage");
    Fill(LibPath);
}

std::string SceneryGuiTest::SampleLibrary()
{
    const char* data = std::getenv("ORVIK_TEST_DATA");
    std::ifstream in(std::string(data ? data : "") + "/scenery/world.vis", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty())
        ADD_FAILURE() << "no sample library below ORVIK_TEST_DATA";
    return bytes;
}

void SceneryGuiTest::Fill(const std::string& visFileName)
{
    KestroForm->VisFileName = visFileName;
    KestroForm->SceneryStale = true;
    KestroForm->LoadSceneryLists();
}

std::vector<std::string> SceneryGuiTest::Rows(const platform::ui::TListBox* list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list->Count(); ++i)
        rows.push_back(list->Strings(i));
    return rows;
}

void SceneryGuiTest::Select(platform::ui::TListBox* list, const std::string& title, int nth)
{
    for (int i = 0; i < list->Count(); ++i) {
        if (list->Strings(i) == title && nth-- == 0) {
            list->SetSelected(i, true);
            return;
        }
    }
    ADD_FAILURE() << "no row " << title;
}

std::vector<std::string> SceneryGuiTest::SelectedRows(const platform::ui::TListBox* list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list->Count(); ++i) {
        if (list->Selected(i))
            rows.push_back(list->Strings(i));
    }
    return rows;
}

std::vector<std::string> SceneryGuiTest::EntryTitles()
{
    std::vector<std::string> titles;
    for (const auto& e : KestroForm->Vis->Entries())
        titles.push_back(e->Title);
    return titles;
}

} // namespace scenerytest
