// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Scenery page on its own, with the library, session and information dialog it
// works on: C:\FSFW holds the sample library of tests/data/scenery/world.vis, and the
// page has been filled from it.

#include "DialogSeamFixture.h"
#include "forms/AddonList.h"
#include "platform/ui/TForm.h"

#include "scenery/TVis.h"
#include "history/UndoHistory.h"
#include "session/Session.h"

#include <QWidget>

#include <string>
#include <vector>

class SceneryPage;
class TVisInfoDialog;

namespace scenerytest {

class SceneryGuiTest : public testsupport::GuiTest {
protected:
    void SetUp() override;

    // Points the page at a library file and fills it, as showing the page does.
    void Fill(const std::string& visFileName);

    forms::AddonList& Available() const;
    forms::AddonList& Sleeping() const;
    // Clicks the page's button of that object name.
    void ClickButton(const char* objectName) const;

    static std::vector<std::string> Rows(const forms::AddonList& list);
    // Selects the row of the given title (the nth of that title).
    static void Select(forms::AddonList& list, const std::string& title, int nth = 0);
    static std::vector<std::string> SelectedRows(const forms::AddonList& list);
    // The titles of the library's entries in their order in memory.
    std::vector<std::string> EntryTitles() const;

    static constexpr const char* LibPath = "C:\\FSFW\\scenery\\world.vis";
    static constexpr const char* LibFile = "FSFW/scenery/world.vis";

    scenery::TVis vis;
    session::Session session;
    history::UndoHistory history;
    QWidget host;
    TVisInfoDialog* information = nullptr; // owned by host
    SceneryPage* page = nullptr;           // owned by host
};

} // namespace scenerytest
