// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the panel set file ("panels\panelset.fs6"): comment lines first, then one
// line per panel: the panel character, a tab, the panel name, a tab, the
// description; every line ends with carriage return and line feed.

#include <string>
#include <vector>

namespace samplesim {

struct PanelLine {
    char panelChar;           // the key aircraft files name their panel by
    std::string name;         // at most 10 characters, no blanks; a ".pnl" base name
    std::string description;  // free text, code page 932
};

class PanelSetWriter {
public:
    // A comment line as it stands in the file, without its line end; its first
    // non-blank character must be ";".
    void AddComment(std::string line) { comments_.push_back(std::move(line)); }
    void AddPanel(PanelLine panel) { panels_.push_back(std::move(panel)); }

    const std::vector<PanelLine>& Panels() const { return panels_; }

    // The whole file. Throws std::invalid_argument for a line that would read back
    // differently: a comment over 78 characters or not starting with ";", a panel
    // character that is a blank or ";", a name with blanks or over 10 characters, a
    // description with a line break or leading or trailing blanks.
    std::string Build() const;

private:
    std::vector<std::string> comments_;
    std::vector<PanelLine> panels_;
};

} // namespace samplesim
