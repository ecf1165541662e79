// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one text that is only its place: for what is shown as it is (an add-on's own
// title as a caption, an error's bare text).

#include "messages/Text.h"

namespace messages {

inline constexpr Text Verbatim = ORVIK_MESSAGE("Message", "%1");

inline constexpr const Text* MessagesTexts[] = {&Verbatim};

} // namespace messages
