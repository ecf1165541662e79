// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's nine windows, created once at start in a fixed order with the main
// window first, each reached through the global pointer named after it.

class TKestroForm;
class TAboutDialog;
class TOptionDialog;
class TBrowseDialog;
class TNewNameForm;
class TAirStat;
class TChangePanelDialog;
class TVisInfoDialog;
class TPanelEditDialog;

extern TKestroForm* KestroForm;
extern TAboutDialog* AboutDialog;
extern TOptionDialog* OptionDialog;
extern TBrowseDialog* BrowseDialog;
extern TNewNameForm* NewNameForm;
extern TAirStat* AirStat;
extern TChangePanelDialog* ChangePanelDialog;
extern TVisInfoDialog* VisInfoDialog;
extern TPanelEditDialog* PanelEditDialog;

// The help file, at a fixed path; our help window stands in when nothing is there.
inline constexpr const char* HelpFile = "C:\\Pendrel\\Kestro\\Talven.hlp";

// Creates the nine windows in order; none is shown.
void CreateForms();
// Destroys them in the reverse order and clears the pointers.
void DestroyForms();
