// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The patterns of every message and message box caption the program composes, in the
// models and in the forms, and of the reasons the messages give, marked for
// translation in the context "Message". A message whose English changes must change
// here too, or it is shown in English.

#include <span>

inline constexpr const char* MessageContext = "Message";

// Whole messages and captions.
std::span<const char* const> MessagePatterns();
// The reasons and the parts of files that messages name ("no such drive or name").
std::span<const char* const> ReasonPatterns();
