// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Aircraft page on its own catalogue in a temporary simulator, with the helpers
// its tests share: the lists and counts by object name, rows selected by index.
#include "AircraftTestBed.h"
#include "DialogSeamFixture.h"
#include "Widgets.h"
#include "aircraft/AircraftCatalogue.h"
#include "aircraft/forms/AircraftPage.h"
#include "forms/LoadingStatusWindow.h"
#include "history/UndoHistory.h"
#include "panels/TFSPanels.h"
#include "panels/forms/TChangePanelDialog.h"
#include "forms/AddonList.h"
#include "session/Session.h"

#include <QLabel>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace aircrafttest {

using testsupport::Find;

class AircraftPageTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        session.StorePreferences({{"C:\\FSFW", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true});
        session.Select(session::Simulator::Fs95);
        prefix.MakeFolder("FSFW/pilots");
        prefix.MakeFolder("FSFW/texture");
        prefix.MakeFolder("FSFW/Garage");
    }

    // Makes the page on a catalogue whose commands run `archiver`, and shows it, which
    // fills its lists.
    void ShowAircraftPage(archiver::ArchiverLink& archiver)
    {
        catalogue = std::make_unique<aircraft::AircraftCatalogue>(archiver);
        status = new forms::LoadingStatusWindow(&host);
        changePanel = new TChangePanelDialog(&host);
        page = new AircraftPage(*catalogue, session, *status, panelSet, *changePanel, history, &host);
        page->Refresh();
    }
    // Without an archiver: for what never packs.
    void ShowAircraftPage() { ShowAircraftPage(noArchiver); }

    void WriteAvailable(const std::string& name, const std::string& title)
    {
        prefix.WriteFile("FSFW/pilots/" + name + ".air", RecordAir(title, 'A'));
        prefix.WriteFile("FSFW/pilots/" + name + ".mdl", "model of " + name);
        prefix.WriteFile("FSFW/texture/" + name + ".raf", "texture of " + name);
    }
    void WriteSleeping(const std::string& name, const std::string& title)
    {
        prefix.WriteFile("FSFW/Garage/" + name + ".air", RecordAir(title, 'S'));
        prefix.WriteFile("FSFW/Garage/" + name + ".lzh", "archive of " + name);
    }

    // Shows the page with the fake archiver. Its pack writes the archive it is asked
    // for; its unpack writes nothing.
    void ShowAircraftPageWithFakeArchiver()
    {
        fake.run = [this](const std::string& commandLine) {
            if (commandLine.front() == 'a') {
                const auto start = commandLine.find("\"C:\\") + 4;
                std::string archive = commandLine.substr(start, commandLine.find('"', start) - start) + ".lzh";
                std::replace(archive.begin(), archive.end(), '\\', '/');
                prefix.WriteFile(archive, "archive");
            }
            return 0;
        };
        ShowAircraftPage(fake);
    }

    forms::AddonList& List1() const { return Find<forms::AddonList>(*page, "AircraftList1"); }
    forms::AddonList& List2() const { return Find<forms::AddonList>(*page, "AircraftList2"); }
    QLabel& Count1Label() const { return Find<QLabel>(*page, "AirCount1"); }
    QLabel& Count2Label() const { return Find<QLabel>(*page, "AirCount2"); }
    std::string Count1() const { return Count1Label().text().toStdString(); }
    std::string Count2() const { return Count2Label().text().toStdString(); }
    void Click(const char* button) const { testsupport::Click(*page, button); }

    static std::vector<std::string> Titles(const forms::AddonList& list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list.Count(); ++i)
            titles.push_back(list.Strings(i));
        return titles;
    }
    static std::vector<int> SelectedRows(const forms::AddonList& list)
    {
        std::vector<int> rows;
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Selected(i))
                rows.push_back(i);
        }
        return rows;
    }
    static void Select(forms::AddonList& list, std::initializer_list<int> rows)
    {
        for (int row : rows)
            list.SetSelected(row, true);
    }

    session::Session session;
    history::UndoHistory history;
    FakeArchiver fake;
    archiver::UnlhaLibrary noArchiver;
    std::unique_ptr<aircraft::AircraftCatalogue> catalogue;
    panels::TFSPanels panelSet;
    QWidget host;
    forms::LoadingStatusWindow* status = nullptr; // owned by host
    TChangePanelDialog* changePanel = nullptr;    // owned by host
    AircraftPage* page = nullptr;                 // owned by host
};

} // namespace aircrafttest
