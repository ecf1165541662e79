// SPDX-License-Identifier: GPL-2.0-or-later
// Options > "Wine Prefix...": another prefix, and everything read from the old one
// read again.

#include "app/TKestroForm.h"
#include "app/WinePrefixStart.h"
#include "panels/TFSPanels.h"
#include "platform/ui/Dialogs.h"

void TKestroForm::WinePrefix1Click()
{
    const std::optional<std::filesystem::path> chosen = AskWinePrefix(this);
    if (!chosen)
        return;
    // Unsaved scenery changes belong to the library of the prefix being left.
    QuerySaveScenery();
    SwitchWinePrefix(*chosen);
    // The panel set is otherwise read once per run; a panel set kept from the old
    // prefix would be written into the new one.
    platform::ui::Guarded([this] { Panels->Load(Session.GetPreferences().fs95.root); });
    SceneryStale = AircraftStale = SituationStale = true;
    KestroPageControlChange();
}
