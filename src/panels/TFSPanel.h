// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One entry of the panel set: the panel character that aircraft files refer to,
// the panel's name and a free description.

#include <cstdint>
#include <string>

namespace panels {

class TFSPanel {
public:
    // Three empty texts, character 0 and not a built-in panel; the panel edit
    // dialog fills it in right after.
    TFSPanel() = default;
    // Sets the three fields and derives Info and IsDefault from the character.
    TFSPanel(char panelChar, std::string panelName, std::string description);

    char PanelChar = 0;
    std::string PanelName;
    std::string Description;
    std::string Info;      // the built-in panel the character stands for, or "User Defined"
    bool IsDefault = false; // one of the simulator's built-in panel characters

    // The name of the built-in panel a character stands for, or nothing. The
    // character is compared as a byte: "h" is no built-in panel.
    static const char* BuiltInName(char panelChar);
};

} // namespace panels
