// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/OthersPage.h"

#include "panels/forms/TChangePanelDialog.h"
#include "platform/ui/Dialogs.h"
#include "session/Session.h"

#include <QPushButton>

// The set, session and dialog are held by reference, so each must outlive the page.
OthersPage::OthersPage(panels::TFSPanels& panelSet, const session::Session& session, TChangePanelDialog& changePanel,
                       QWidget* parent)
    : QWidget(parent)
    , panelSet_(panelSet)
    , session_(session)
    , changePanel_(changePanel)
    , panelManager_(new QPushButton(tr("Panel Manager"), this))
{
    setObjectName(QStringLiteral("TabSheet2"));
    panelManager_->setObjectName(QStringLiteral("Button1"));
    panelManager_->setGeometry(24, 32, 140, 25);
    // The click runs ManagePanels inside platform::ui::Guarded, as the Change Panel dialog's
    // buttons do.
    connect(panelManager_, &QPushButton::clicked, this,
            [this] { platform::ui::Guarded([this] { ManagePanels(); }); });
}

void OthersPage::ManagePanels()
{
    // The folder from the session is the one whose ".pnl" names the edit dialog offers.
    changePanel_.Manage(panelSet_, session_.PanelsFolder());
}
