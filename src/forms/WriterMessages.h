// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the window says when another run holds the writer lock.

#include "messages/Text.h"

namespace forms::texts {

inline constexpr messages::Text AnotherRunIsChanging =
    ORVIK_MESSAGE("Message", "Another run of Orvik Manager is changing this simulator. Nothing was changed; try "
                             "again when it has finished.");
inline constexpr messages::Text AnotherRunIsDoing =
    ORVIK_MESSAGE("Message", "Another run of Orvik Manager (process %1: %2) is changing this simulator. Nothing was "
                             "changed; try again when it has finished.");

inline constexpr const messages::Text* WriterTexts[] = {
    &AnotherRunIsChanging, &AnotherRunIsDoing,
};

} // namespace forms::texts
