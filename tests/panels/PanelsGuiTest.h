// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program started on a small FS95 folder: the sample panel set, one aircraft in
// the record layout (c182.air, panel "0" at offset 57) and two panel files.

#include "DialogSeamFixture.h"
#include "TestData.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "panels/TFSPanels.h"
#include "panels/forms/TChangePanelDialog.h"
#include "panels/forms/TPanelEditDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <string>

namespace paneltests {

constexpr int kPanelOffset = 57;
constexpr const char* kSetPath = "FSFW/panels/panelset.fs6";
constexpr const char* kAirPath = "FSFW/pilots/C182.AIR";

inline TChangePanelDialog& AsChange(platform::ui::TForm& f)
{
    return static_cast<TChangePanelDialog&>(f);
}

inline TPanelEditDialog& AsEdit(platform::ui::TForm& f)
{
    return static_cast<TPanelEditDialog&>(f);
}

// The list item showing the entry with this panel character, or null.
inline QTreeWidgetItem* ItemWithChar(const TChangePanelDialog& d, const char* panelChar)
{
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = d.ListView1->topLevelItem(i);
        if (item->text(3) == QString::fromLatin1(panelChar))
            return item;
    }
    return nullptr;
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
    }

    // Starts on a library without "Unlha": these tests never pack or unpack.
    void Start()
    {
        WriteSettings();
        KestroForm->ArchiverLibraryName = "orvikprobe.dll";
        StartProgram();
    }

    // Shows the Aircraft page and selects its first available aircraft.
    void SelectAircraft()
    {
        KestroForm->KestroPageControl->setCurrentWidget(KestroForm->AircraftSheet);
        KestroForm->KestroPageControlChange();
        ASSERT_EQ(KestroForm->AircraftList1->Count(), 1);
        KestroForm->AircraftList1->SetItemIndex(0);
        KestroForm->AircraftList1->SetSelected(0, true);
    }

    std::string AirOnDisk() const { return prefix.ReadFile(kAirPath); }
    std::string SetOnDisk() const { return prefix.ReadFile(kSetPath); }
};

} // namespace paneltests
