// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Scenery page on the sample simulator: C:\FSFW holds the sample library of
// tests/data/scenery/world.vis, and the page has been filled from it.

#include "DialogSeamFixture.h"

#include <string>
#include <vector>

class TScenery;
namespace platform::ui {
class TListBox;
}

namespace scenerytest {

class SceneryGuiTest : public testsupport::GuiTest {
protected:
    void SetUp() override;

    // The sample library's bytes.
    static std::string SampleLibrary();

    // Points the page at a library file and fills it, as the page dispatch does.
    void Fill(const std::string& visFileName);

    static std::vector<std::string> Rows(const platform::ui::TListBox* list);
    // Selects the row of the given title (the nth of that title).
    static void Select(platform::ui::TListBox* list, const std::string& title, int nth = 0);
    static std::vector<std::string> SelectedRows(const platform::ui::TListBox* list);
    // The titles of the library's entries in their order in memory.
    static std::vector<std::string> EntryTitles();

    static constexpr const char* LibPath = "C:\\FSFW\\scenery\\world.vis";
    static constexpr const char* LibFile = "FSFW/scenery/world.vis";
};

} // namespace scenerytest
