// SPDX-License-Identifier: GPL-2.0-or-later
// The Situation page on the sample simulator that make-sample-sim writes.
#include "DialogSeamFixture.h"
#include "Widgets.h"
#include "forms/LoadingStatusWindow.h"
#include "history/UndoHistory.h"
#include "session/Session.h"
#include "situations/SituationCatalogue.h"
#include "situations/TSituation.h"
#include "situations/forms/SituationPage.h"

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
        // The executable and the prefix root are each quoted so paths with spaces reach the sample
        // simulator maker whole; its output is discarded, and a nonzero exit fails the setup
        // before any page is built.
        const std::string command =
            std::string("\"") + SAMPLE_SIM_EXE + "\" \"" + prefix.Root().string() + "\" >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // The status window is made before the page because the page takes it by reference; both
        // get `host` as parent.
        status = new forms::LoadingStatusWindow(&host);
        page = new SituationPage(catalogue, session, *status, history, &host);
    }

    // Shows the page on the simulator `sim` with the garage `garage`.
    void Fill(const std::string& sim, const std::string& garage)
    {
        // Each Fill stores new preferences and marks the page stale before Refresh; the second
        // Fill in the test relies on this to list the other simulator's folders in place of the
        // first.
        session.StorePreferences({{sim, garage}, session::Session::DefaultFolders(session::Simulator::Fs5), true});
        session.Select(session::Simulator::Fs95);
        page->MarkStale();
        page->Refresh();
    }

    forms::AddonList& List1() const { return testsupport::Find<forms::AddonList>(*page, "StnList1"); }
    forms::AddonList& List2() const { return testsupport::Find<forms::AddonList>(*page, "StnList2"); }
    std::string Counts() const
    {
        return testsupport::Find<QLabel>(*page, "StnCount1").text().toStdString() + "/"
            + testsupport::Find<QLabel>(*page, "StnCount2").text().toStdString();
    }

    static std::vector<std::string> Titles(const forms::AddonList& list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list.Count(); ++i)
            titles.push_back(list.Strings(i));
        return titles;
    }

    // Rows are found by file name, not title, because two sample situations share the title
    // "Practice Circuit"; -1 means no row holds the file.
    static int RowOf(const forms::AddonList& list, const std::string& fileName)
    {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.ObjectAs<TSituation>(i)->FileName == fileName)
                return i;
        }
        return -1;
    }

    session::Session session;
    history::UndoHistory history;
    situations::SituationCatalogue catalogue;
    QWidget host;
    forms::LoadingStatusWindow* status = nullptr; // owned by host
    SituationPage* page = nullptr;                // owned by host
};

TEST_F(SampleSimulatorPageTest, ListsSleepsAndWakesTheSampleSituations)
{
    Fill("C:\\FSFW", "C:\\FSFW\\Garage");

    const std::vector<std::string> available = Titles(List1());
    EXPECT_EQ(available.size(), 6u);
    EXPECT_EQ(std::count(available.begin(), available.end(), "Practice Circuit"), 2);
    EXPECT_TRUE(std::is_sorted(available.begin(), available.end(), platform::ui::ListBoxView::Less));
    EXPECT_EQ(Titles(List2()).size(), 2u);
    // The text is the available count, a slash, then the sleeping count, so "6/2" reads as six
    // available and two asleep.
    EXPECT_EQ(Counts(), "6/2");
    const std::string content = prefix.ReadFile("FSFW/pilots/circuit2.stn");

    // The sleep moves circuit2.stn from pilots to Garage unchanged; circuit1.stn, which shares its
    // title, stays available.
    List1().SetSelected(RowOf(List1(), "circuit2.stn"), true);
    testsupport::Click(*page, "StnBtn1");
    ASSERT_NE(RowOf(List2(), "circuit2.stn"), -1);
    EXPECT_NE(RowOf(List1(), "circuit1.stn"), -1);
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/circuit2.stn"), content);

    List2().SetSelected(RowOf(List2(), "circuit2.stn"), true);
    testsupport::Click(*page, "StnBtn2");
    // Waking it brings the same bytes back to pilots, and the counts return to where they started.
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/circuit2.stn"), content);
    EXPECT_EQ(Counts(), "6/2");

    // The other simulator's situations.
    Fill("C:\\Fltsim5", "C:\\Fltsim5\\garage");
    // The second simulator's folders hold three available situations and one asleep.
    EXPECT_EQ(Counts(), "3/1");
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"FS5 Old Lesson"});
}

} // namespace
