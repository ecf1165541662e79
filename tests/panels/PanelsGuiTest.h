// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Aircraft and Others pages on a small FS95 folder, with the panel set they work
// on: the sample panel set, one aircraft in the record layout (c182.air, panel "0" at
// offset 57) and two panel files.

#include "DialogSeamFixture.h"
#include "TestData.h"
#include "Widgets.h"

#include "aircraft/AircraftCatalogue.h"
#include "aircraft/forms/AircraftPage.h"
#include "archiver/UnlhaLibrary.h"
#include "forms/AddonList.h"
#include "forms/LoadingStatusWindow.h"
#include "panels/TFSPanels.h"
#include "panels/forms/OthersPage.h"
#include "panels/forms/TChangePanelDialog.h"
#include "panels/forms/TPanelEditDialog.h"
#include "history/UndoHistory.h"
#include "session/Session.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <string>

namespace paneltests {

constexpr int kPanelOffset = 57;
constexpr const char* kSetPath = "FSFW/panels/panelset.fs6";
constexpr const char* kAirPath = "FSFW/pilots/C182.AIR";

inline QTreeWidget& PanelList(platform::ui::TForm& dialog)
{
    return testsupport::Find<QTreeWidget>(dialog, "ListView1");
}

// The list item showing the entry with this panel character, or null.
inline QTreeWidgetItem* ItemWithChar(platform::ui::TForm& dialog, const char* panelChar)
{
    QTreeWidget& list = PanelList(dialog);
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        if (item->text(3) == QString::fromLatin1(panelChar))
            return item;
    }
    return nullptr;
}

// Makes the item current (and so selected), as a click on it does.
inline void Pick(platform::ui::TForm& dialog, const char* panelChar)
{
    PanelList(dialog).setCurrentItem(ItemWithChar(dialog, panelChar));
}

inline QComboBox& PanelNameBox(platform::ui::TForm& edit)
{
    return testsupport::Find<QComboBox>(edit, "ComboBox1");
}

inline QComboBox& PanelCharBox(platform::ui::TForm& edit)
{
    return testsupport::Find<QComboBox>(edit, "ComboBox2");
}

inline QLineEdit& DescriptionEdit(platform::ui::TForm& edit)
{
    return testsupport::Find<QLineEdit>(edit, "Edit1");
}

class PanelsGuiTest : public testsupport::GuiTest {
protected:
    std::string air;
    std::string set;

    void SetUp() override
    {
        GuiTest::SetUp();
        air = Data("c182.air");
        set = Data("panelset.fs6");
        ASSERT_FALSE(air.empty());
        prefix.WriteFile(kAirPath, air);
        prefix.MakeFolder("FSFW/Garage");
        prefix.WriteFile(kSetPath, set);
        prefix.WriteFile("FSFW/panels/cessna.pnl", "");
        prefix.WriteFile("FSFW/panels/Lear35.PNL", "");
        session.StorePreferences({{"C:\\FSFW", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true});
        session.Select(session::Simulator::Fs95);
    }

    // Reads the FS95 panel set, as the start does, and makes the pages. No archiver:
    // these tests never pack or unpack.
    void Start()
    {
        panelSet.Load(session.SimFolder());
        status = new forms::LoadingStatusWindow(&host);
        changePanel = new TChangePanelDialog(&host);
        aircraftPage = new AircraftPage(catalogue, session, *status, panelSet, *changePanel, history, &host);
        othersPage = new OthersPage(panelSet, session, *changePanel, &host);
    }

    // Shows the Aircraft page and selects its first available aircraft.
    void SelectAircraft()
    {
        aircraftPage->Refresh();
        auto& list = testsupport::Find<forms::AddonList>(*aircraftPage, "AircraftList1");
        ASSERT_EQ(list.Count(), 1);
        list.SetItemIndex(0);
        list.SetSelected(0, true);
    }

    // "Change PNL " on the Aircraft page; "Panel Manager" on the Others page.
    void ChangePanel() { testsupport::Click(*aircraftPage, "AircraftBtn4"); }
    void ManagePanels() { testsupport::Click(*othersPage, "Button1"); }

    std::string AirOnDisk() const { return prefix.ReadFile(kAirPath); }
    std::string SetOnDisk() const { return prefix.ReadFile(kSetPath); }

    session::Session session;
    history::UndoHistory history;
    archiver::UnlhaLibrary noArchiver;
    aircraft::AircraftCatalogue catalogue{noArchiver};
    panels::TFSPanels panelSet;
    QWidget host;
    forms::LoadingStatusWindow* status = nullptr; // owned by host
    TChangePanelDialog* changePanel = nullptr;    // owned by host
    AircraftPage* aircraftPage = nullptr;         // owned by host
    OthersPage* othersPage = nullptr;             // owned by host
};

} // namespace paneltests
