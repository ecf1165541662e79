// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/TScenery.h"

#include "scenery/TVis.h"

#include <utility>

namespace scenery {

TScenery::TScenery(TVis* owner, std::string title, std::string areaText, std::uint8_t state,
                   std::uint8_t attribute)
    : Owner(owner), State(state), Attribute(attribute), Title(std::move(title)),
      AreaText(std::move(areaText))
{
}

void TScenery::Sleep()
{
    // Owner must not be null: both Sleep and Wake write through it, and the Modified flag they set
    // is what makes Keep save the change.
    State = 0;
    Owner->Modified = true;
}

void TScenery::Wake()
{
    State = 1;
    Owner->Modified = true;
}

} // namespace scenery
