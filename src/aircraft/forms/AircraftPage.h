// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Aircraft page ("AircraftSheet"): the aircraft catalogue in two lists, available
// and sleeping, and the commands that put aircraft to sleep, wake them, delete them,
// tell their file name and change their panel. The rows point at the catalogue's
// entries; the status window names each file while the lists are read. Each command
// that changed files records its undo step in the session's history.

#include "forms/TwoListPage.h"

#include <string>
#include <vector>

class QPushButton;
class TChangePanelDialog;

namespace panels {
class TFSPanels;
}

namespace aircraft {
class AircraftCatalogue;
class TAircraft;
}
namespace history {
class UndoHistory;
}
namespace forms {
class LoadingStatusWindow;
}
namespace session {
class Session;
}

class AircraftPage : public forms::TwoListPage {
    Q_OBJECT
public:
    AircraftPage(aircraft::AircraftCatalogue& catalogue, const session::Session& session,
                 forms::LoadingStatusWindow& status, panels::TFSPanels& panelSet, TChangePanelDialog& changePanel,
                 history::UndoHistory& history, QWidget* parent);

    bool ShowsWhatIsOnDisk() const override;

protected:
    void Fill() override;
    std::string RowKey(const forms::AddonList& list, int row) const override;
    void ListModel() override;
    std::string FileOf(const forms::AddonList& list, const addons::Addon& entry) const override;

private:
    void FillList(forms::AddonList& list, bool sleeping);
    void MoveSelected(forms::AddonList& from, forms::AddonList& to, bool toSleeping);
    void Record(const std::vector<aircraft::TAircraft*>& moved, bool toSleeping);
    void SleepSelected();
    void WakeSelected();
    void DeleteSelected();
    void ShowInformation();
    void ChangePanel();

    aircraft::AircraftCatalogue& catalogue_;
    const session::Session& session_;
    forms::LoadingStatusWindow& status_;
    panels::TFSPanels& panelSet_;
    TChangePanelDialog& changePanel_;
    history::UndoHistory& history_;
    QPushButton* changePanelButton_; // "AircraftBtn4"
    QPushButton* information_;       // "Button2"
};
