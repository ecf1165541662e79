// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes a made-up panel file ("panels\<name>.pnl"). The program only lists these
// files by name, so the content is a small header and gauge placements.

#include <string>
#include <string_view>

namespace samplesim {

class PnlWriter {
public:
    static std::string Build(std::string_view panelName);
};

} // namespace samplesim
