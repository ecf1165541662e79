// SPDX-License-Identifier: GPL-2.0-or-later
#include "PanelSetWriter.h"

#include <stdexcept>

namespace samplesim {
namespace {

bool IsBlank(char c)
{
    // Bytes 0 to 32 count as blanks, including space, tab and zero. The unsigned cast keeps bytes
    // above 127 from counting.
    return static_cast<unsigned char>(c) <= 32;
}

void Refuse(const std::string& what)
{
    throw std::invalid_argument("panel set: " + what);
}

} // namespace

std::string PanelSetWriter::Build() const
{
    std::string out;
    for (const std::string& line : comments_) {
        // The first byte that is not zero, space or tab must be ';', so a line of blanks alone is
        // refused.
        const std::size_t first = line.find_first_not_of(std::string("\0 \t", 3));
        if (line.size() > 78 || first == std::string::npos || line[first] != ';' ||
            line.find_first_of("\r\n") != std::string::npos)
            Refuse("bad comment line \"" + line + "\"");
        // Comment lines go first, each ended with CR LF.
        out += line + "\r\n";
    }
    for (const PanelLine& panel : panels_) {
        // A ';' would make the line read as a comment.
        if (IsBlank(panel.panelChar) || panel.panelChar == ';')
            Refuse("bad panel character");
        // Names are 1 to 10 bytes with no blanks.
        if (panel.name.empty() || panel.name.size() > 10)
            Refuse("bad panel name \"" + panel.name + "\"");
        for (char c : panel.name)
            if (IsBlank(c))
                Refuse("blank in panel name \"" + panel.name + "\"");
        const std::string& d = panel.description;
        // An empty description is allowed; otherwise it may not start or end with a blank.
        if (!d.empty() && (IsBlank(d.front()) || IsBlank(d.back())))
            Refuse("blanks around description \"" + d + "\"");
        if (d.find_first_of(std::string("\0\r\n", 3)) != std::string::npos)
            Refuse("line break in description");
        // Each panel becomes the character, a tab, the name, a tab and the description, then CR
        // LF.
        out += std::string(1, panel.panelChar) + '\t' + panel.name + '\t' + d + "\r\n";
    }
    return out;
}

} // namespace samplesim
