// SPDX-License-Identifier: GPL-2.0-or-later
#include "SceneryGuiTest.h"

#include "SampleLibrary.h"
#include "Widgets.h"
#include "scenery/forms/SceneryPage.h"
#include "scenery/forms/TVisInfoDialog.h"

namespace scenerytest {

// The order matters here. The sample library, the folder preferences and the FS95 selection must
// all be in place before the page is built and filled from LibPath.
void SceneryGuiTest::SetUp()
{
    GuiTest::SetUp();
    prefix.WriteFile(LibFile, testsupport::SampleLibrary());
    session.StorePreferences({{"C:\\FSFW", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true});
    session.Select(session::Simulator::Fs95);
    // Both get host as parent, so host deletes them and the raw pointers are never freed here.
    information = new TVisInfoDialog(&host);
    page = new SceneryPage(vis, session, *information, history, &host);
    Fill(LibPath);
}

void SceneryGuiTest::Fill(const std::string& visFileName)
{
    page->SetLibraryFile(visFileName);
    page->Refresh();
}

forms::AddonList& SceneryGuiTest::Available() const
{
    // Find looks the child up by object name. SceneryList1 holds the available areas and
    // SceneryList2 the sleeping ones.
    return testsupport::Find<forms::AddonList>(*page, "SceneryList1");
}

forms::AddonList& SceneryGuiTest::Sleeping() const
{
    return testsupport::Find<forms::AddonList>(*page, "SceneryList2");
}

void SceneryGuiTest::ClickButton(const char* objectName) const
{
    testsupport::Click(*page, objectName);
}

std::vector<std::string> SceneryGuiTest::Rows(const forms::AddonList& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i)
        rows.push_back(list.Strings(i));
    return rows;
}

void SceneryGuiTest::Select(forms::AddonList& list, const std::string& title, int nth)
{
    for (int i = 0; i < list.Count(); ++i) {
        // nth counts down only on matching titles, so nth = 1 picks the second row of that title.
        // Selecting adds to the list's selection and clears nothing.
        if (list.Strings(i) == title && nth-- == 0) {
            list.SetSelected(i, true);
            return;
        }
    }
    // If no row matches, the failure is recorded and the test goes on.
    ADD_FAILURE() << "no row " << title;
}

std::vector<std::string> SceneryGuiTest::SelectedRows(const forms::AddonList& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Selected(i))
            rows.push_back(list.Strings(i));
    }
    return rows;
}

std::vector<std::string> SceneryGuiTest::EntryTitles() const
{
    std::vector<std::string> titles;
    // Reads vis itself rather than the lists, so sleeping or deleting shows up as the order of
    // entries in memory.
    for (const auto& e : vis.Entries())
        titles.push_back(e->Title);
    return titles;
}

} // namespace scenerytest
