// SPDX-License-Identifier: GPL-2.0-or-later
// The two ways into the Change Panel dialog: "Change PNL " on the Aircraft page and
// "Panel Manager" on the Others page.

#include "aircraft/SetPanelResult.h"
#include "aircraft/TAircraft.h"
#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "panels/forms/TChangePanelDialog.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using aircraft::TAircraft;

void TKestroForm::AircraftBtn4Click()
{
    TListBox* list = AircraftList1->SelCount() > 0 ? AircraftList1
        : AircraftList2->SelCount() > 0            ? AircraftList2
                                                   : nullptr;
    if (!list || list->ItemIndex() < 0)
        return;
    TAircraft* plane = list->ObjectAs<TAircraft>(list->ItemIndex());
    if (plane->IsFS5) {
        MessageBox(this, "I can't change FS5 panel", "Sorry", MB_OK);
        return;
    }
    // Without a panel record there is no byte to write: the dialog would take a
    // confirmed save and then change nothing.
    if (plane->PanelChar == 0) {
        MessageBox(this, "I can't change this aircraft's panel: its file has no panel record.", "Sorry", MB_OK);
        return;
    }

    ChangePanelDialog->NameCaption = plane->Title;
    ChangePanelDialog->PanelChar = plane->PanelChar;
    ChangePanelDialog->ShowModal();
    if (ChangePanelDialog->PanelChar == 0)
        return;
    if (plane->SetPanel(ChangePanelDialog->PanelChar) == aircraft::SetPanelResult::FileChanged) {
        MessageBox(this,
                   "The file " + plane->Folder + "\\" + plane->FileName
                       + " has changed on disk since the aircraft list was read, so its panel was not changed. "
                         "The aircraft list is read again now.",
                   ApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        AircraftStale = true;
        LoadAircraftLists();
    }
}

void TKestroForm::Button1Click()
{
    ChangePanelDialog->NameCaption = "Panel Manager";
    ChangePanelDialog->PanelChar = TChangePanelDialog::PanelManagerMark;
    ChangePanelDialog->ShowModal();
}
