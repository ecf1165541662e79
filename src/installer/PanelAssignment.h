// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// An FS95 aircraft names its panel by one character of its ".air" file, and the panel
// set maps characters to panels. When an archive brings an aircraft with its ".pnl",
// the character the aircraft comes with may stand for another panel in this
// simulator's set, or for none: the aircraft then gets the character the set already
// gives to its panel, or a free one, which the set gets an entry for.

#include "messages/Message.h"

#include <optional>
#include <string>

namespace panels {
class TFSPanels;
}

namespace installer {

struct PanelAssignment {
    char from = 0;          // the character the aircraft comes with
    char to = 0;            // the character it gets; 0 when no character is free
    std::string panelName;  // its panel: the ".pnl" base name, upper-cased, as the set names panels
    bool addEntry = false;  // the set gets an entry for `to`
    messages::Message note; // what the preview says about it
};

// What an aircraft whose ".air" holds `panelChar` needs to show the panel `panelName`
// (upper case, code page 932) with the panel set `set`: nothing when the set already
// maps that character to that panel.
std::optional<PanelAssignment> AssignPanel(const panels::TFSPanels& set, char panelChar, const std::string& panelName);

} // namespace installer
