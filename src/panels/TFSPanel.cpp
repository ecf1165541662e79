// SPDX-License-Identifier: GPL-2.0-or-later
#include "TFSPanel.h"

#include "PanelMessages.h"

#include <array>
#include <utility>

namespace panels {

namespace {

struct BuiltIn {
    char panelChar;
    const char* name;
};

// The panels the simulator itself ships; their characters are fixed by the simulator.
constexpr BuiltIn kBuiltIns[] = {
    {'0', "Cessna"},           {'1', "Schweizer"},        {'2', "Learjet"},
    {'3', "Sopwith"},          {'4', "Extra"},            {'5', "Boeing 737"},
    {'>', "FSFS Prop 2"},      {'?', "FSFS Prop 3"},      {'@', "FSFS Prop 4"},
    {'A', "FSFS Small Jet 1"}, {'B', "FSFS Small Jet 2"}, {'C', "FSFS Small Jet 3"},
    {'D', "FSFS Small Jet 4"}, {'E', "FSFS Large Jet 1"}, {'F', "FSFS Large Jet 2"},
    {'G', "FSFS Large Jet 3"}, {'H', "FSFS Large Jet 4"},
};

} // namespace

TFSPanel::TFSPanel(char panelChar, std::string panelName, std::string description)
    : PanelChar(panelChar), PanelName(std::move(panelName)), Description(std::move(description))
{
    const char* builtIn = BuiltInName(panelChar);
    Info = builtIn ? builtIn : texts::UserDefined.english;
    IsDefault = builtIn != nullptr;
}

const char* TFSPanel::BuiltInName(char panelChar)
{
    // Every panel line asks, so the answer is looked up by the byte, not searched for.
    static constexpr std::array<const char*, 256> names = [] {
        std::array<const char*, 256> table{};
        for (const BuiltIn& b : kBuiltIns)
            table[static_cast<unsigned char>(b.panelChar)] = b.name;
        return table;
    }();
    return names[static_cast<unsigned char>(panelChar)];
}

} // namespace panels
