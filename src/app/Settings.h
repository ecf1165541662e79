// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The settings of the current user: window place, the folders of both simulators and
// the "Save Deleted Scenery" option, in the key "\Software\MIRELTA\TALVEN".

class TKestroForm;

// Reads the settings into the main window at start. When a value is missing or of the
// wrong type, takes the first-start path: designed window place, default folders, and
// the Preferences dialog before it returns. Derives SimFolder, GarageFolder and
// VisFileName and places the window on the desktop's work area.
void ReadSettings(TKestroForm& form);

// Writes the window's top, left and height at close; a write that fails ends the
// writing silently.
void WriteWindowSettings(const TKestroForm& form);
