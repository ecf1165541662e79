// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Forms.h"

#include "app/TAboutDialog.h"
#include "app/TAirStat.h"
#include "app/TBrowseDialog.h"
#include "app/TKestroForm.h"
#include "app/TNewNameForm.h"
#include "app/TOptionDialog.h"
#include "panels/forms/TChangePanelDialog.h"
#include "panels/forms/TPanelEditDialog.h"
#include "scenery/forms/TVisInfoDialog.h"

// Each pointer is null until CreateForms and again after DestroyForms.
TKestroForm* KestroForm = nullptr;
TAboutDialog* AboutDialog = nullptr;
TOptionDialog* OptionDialog = nullptr;
TBrowseDialog* BrowseDialog = nullptr;
TNewNameForm* NewNameForm = nullptr;
TAirStat* AirStat = nullptr;
TChangePanelDialog* ChangePanelDialog = nullptr;
TVisInfoDialog* VisInfoDialog = nullptr;
TPanelEditDialog* PanelEditDialog = nullptr;

void CreateForms()
{
    // Made first: every other window has it as its owner, directly or through another dialog.
    KestroForm = new TKestroForm();
    // The dialogs belong to the main window, so they stay on top of it.
    AboutDialog = new TAboutDialog(KestroForm);
    OptionDialog = new TOptionDialog(KestroForm);
    // The browse dialog is owned by the options dialog and the new-name form by the browse dialog,
    // so each stays over its owner and is deleted with it.
    BrowseDialog = new TBrowseDialog(OptionDialog);
    NewNameForm = new TNewNameForm(BrowseDialog);
    AirStat = new TAirStat(KestroForm);
    ChangePanelDialog = new TChangePanelDialog(KestroForm);
    VisInfoDialog = new TVisInfoDialog(KestroForm);
    // Owned by the change-panel dialog rather than the main window.
    PanelEditDialog = new TPanelEditDialog(ChangePanelDialog);
}

void DestroyForms()
{
    // The dialogs are children of the main window and go with it.
    delete KestroForm;
    // The other windows went with KestroForm through Qt's parent ownership, so their pointers are
    // only cleared, not deleted.
    KestroForm = nullptr;
    AboutDialog = nullptr;
    OptionDialog = nullptr;
    BrowseDialog = nullptr;
    NewNameForm = nullptr;
    AirStat = nullptr;
    ChangePanelDialog = nullptr;
    VisInfoDialog = nullptr;
    PanelEditDialog = nullptr;
}
