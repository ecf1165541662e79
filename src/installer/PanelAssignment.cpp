// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/PanelAssignment.h"

#include "installer/InstallerMessages.h"
#include "panels/TFSPanels.h"
#include "platform/CodePage.h"

#include <string_view>

namespace installer {
namespace {

const panels::TFSPanel* ByChar(const panels::TFSPanels& set, char panelChar)
{
    // The set is searched in its own order, and the first entry with that character wins.
    for (const auto& entry : set.Entries)
        if (entry->PanelChar == panelChar)
            return entry.get();
    return nullptr;
}

const panels::TFSPanel* ByName(const panels::TFSPanels& set, const std::string& panelName)
{
    // Only entry names are upper-cased, so `panelName` must already be upper case or no entry
    // matches.
    for (const auto& entry : set.Entries)
        if (platform::AnsiUpperCase(entry->PanelName) == panelName)
            return entry.get();
    return nullptr;
}

// The characters users give their own panels: those between the simulator's own
// ("6" to "="), then letters after its "H", which a panel line can start with and
// the simulator reads as one byte.
char FreeCharacter(const panels::TFSPanels& set)
{
    // Candidates are tried in this order. The first that no entry uses and TFSPanel::BuiltInName
    // doesn't know is taken.
    static constexpr std::string_view Candidates = "6789:;<=IJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (const char c : Candidates)
        if (!ByChar(set, c) && !panels::TFSPanel::BuiltInName(c))
            return c;
    // Returns 0 when every candidate is taken, which AssignPanel reports with
    // PanelNoFreeCharacter.
    return 0;
}

} // namespace

std::optional<PanelAssignment> AssignPanel(const panels::TFSPanels& set, char panelChar, const std::string& panelName)
{
    const panels::TFSPanel* mapped = ByChar(set, panelChar);
    // Nothing is needed when the aircraft's character already shows its own panel.
    if (mapped && platform::AnsiUpperCase(mapped->PanelName) == panelName)
        return std::nullopt;
    PanelAssignment assignment;
    assignment.from = panelChar;
    assignment.panelName = panelName;
    const std::string from(1, panelChar);
    // A panel the set already has under another character is reused, and no entry is added.
    if (const panels::TFSPanel* same = ByName(set, panelName)) {
        assignment.to = same->PanelChar;
        const std::string to(1, same->PanelChar);
        assignment.note = mapped ? messages::Message(PanelUsesMapped, {from, mapped->PanelName, panelName, to})
                                 : messages::Message(PanelUsesMappedNone, {from, panelName, to});
        return assignment;
    }
    assignment.to = FreeCharacter(set);
    // With no free character, `to` stays 0 and `addEntry` stays false, yet the assignment is still
    // returned so the preview shows its note.
    if (!assignment.to) {
        assignment.note = messages::Message(PanelNoFreeCharacter, {panelName, from});
        return assignment;
    }
    // Only this path asks for a new entry in the set.
    assignment.addEntry = true;
    const std::string to(1, assignment.to);
    assignment.note = mapped ? messages::Message(PanelGetsFree, {from, mapped->PanelName, panelName, to})
                             : messages::Message(PanelGetsFreeNone, {from, panelName, to});
    return assignment;
}

} // namespace installer
