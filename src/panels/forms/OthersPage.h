// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Others page ("TabSheet2"): the way into the Panel Manager, the Change Panel
// dialog without an aircraft, for the FS95 panel set.

#include <QWidget>

class QPushButton;
class TChangePanelDialog;

namespace panels {
class TFSPanels;
}

namespace session {
class Session;
}

class OthersPage : public QWidget {
    Q_OBJECT
public:
    OthersPage(panels::TFSPanels& panelSet, const session::Session& session, TChangePanelDialog& changePanel,
               QWidget* parent);

private:
    void ManagePanels();

    panels::TFSPanels& panelSet_;
    const session::Session& session_;
    TChangePanelDialog& changePanel_;
    QPushButton* panelManager_; // "Button1"
};
